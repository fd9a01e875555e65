#pragma once

#include <QString>

// Tells the user that a file they chose could not be written. The real one is
// a modal message box; tests replace it.
class ExportNotice
{
public:
    virtual ~ExportNotice() = default;
    virtual void showExportFailed(const QString &detail) = 0;
};

class MessageBoxExportNotice : public ExportNotice
{
public:
    void showExportFailed(const QString &detail) override;
};
