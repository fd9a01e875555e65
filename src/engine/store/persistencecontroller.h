#pragma once

#include <QObject>
#include <QString>

class ObjectContext;

// Owner of the local chat store: opens the SQLite file, brings its schema up to
// date and holds the main-thread object context every screen works with.
//
// A store that cannot be opened (not a database, from a newer version, no
// access) is left untouched; the controller then reports itself unavailable,
// the context works in memory only, and every save fails.
//
// A store that can be read but must not be written (a read-only folder or
// file, or a file that fails SQLite's quick check) opens read-only: its
// history can be read, nothing is ever written to it, and every save fails.
//
// The store folder is private to the user (0700), and so are its files (0600).
class PersistenceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT FINAL)
    Q_PROPERTY(QString unavailableReason READ unavailableReason CONSTANT FINAL)
    Q_PROPERTY(QString storePath READ storePath CONSTANT FINAL)
    Q_PROPERTY(bool isReadOnly READ isReadOnly CONSTANT FINAL)
    Q_PROPERTY(QString readOnlyReason READ readOnlyReason CONSTANT FINAL)
public:
    // The store in the user's data location.
    explicit PersistenceController(QObject *parent = nullptr);
    // The store in the given folder (tests, tools, benchmarks).
    explicit PersistenceController(const QString &storeFolder, QObject *parent = nullptr);
    ~PersistenceController() override;

    // "<generic data location>/Ploq - AI Chatbot Assistant".
    static QString defaultStoreFolder();
    static QString storeFileName() { return QStringLiteral("Marrowby2.sqlite"); }

    // The process-wide instance, set by main(); null until then.
    static PersistenceController *shared();
    static void setShared(PersistenceController *controller);

    ObjectContext *viewContext() const { return m_context; }
    bool isAvailable() const { return m_available; }
    // Why the store is unavailable; empty when it is available.
    QString unavailableReason() const { return m_reason; }
    QString storePath() const { return m_path; }
    // Open, but only for reading; readOnlyReason() says why.
    bool isReadOnly() const { return m_readOnly; }
    QString readOnlyReason() const { return m_readOnlyReason; }

private:
    void open(const QString &folder);
    bool openDatabase(QString *reason);
    bool openReadOnly(const QString &why, QString *reason);
    void makePrivate(const QString &folder);

    QString m_connection;
    QString m_path;
    QString m_reason;
    bool m_available = false;
    bool m_readOnly = false;
    QString m_readOnlyReason;
    ObjectContext *m_context = nullptr;
};
