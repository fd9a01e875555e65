#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class DocPromptCatalogModel;

// Which catalogue category the prompt list is reading: chosen by a chip (the
// list then glides to its section) or by scrolling the list by hand (the
// last section whose top came within reach of the list's top edge). Kept by
// category id, so a reloaded catalogue starts again from its first category.
class DocCategoryTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocPromptCatalogModel *catalog READ catalog WRITE setCatalog NOTIFY catalogChanged FINAL)
    // Row of the selected category; -1 while none is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(bool isScrollingToCategory READ isScrollingToCategory NOTIFY isScrollingToCategoryChanged FINAL)

public:
    // A section counts as reached once its top is this close to the list's top.
    static constexpr qreal ReachedOffset = 40;
    static constexpr int ChipScrollHoldMs = 350;

    explicit DocCategoryTracker(QObject *parent = nullptr);

    DocPromptCatalogModel *catalog() const { return m_catalog; }
    void setCatalog(DocPromptCatalogModel *catalog);
    int selectedIndex() const;
    QUuid selectedCategoryId() const { return m_selected; }
    bool isScrollingToCategory() const { return m_holds > 0; }

    // Section tops relative to the list's top edge, one per category in
    // catalogue order; NaN for a section that reported nothing.
    Q_INVOKABLE void updateSelection(const QList<qreal> &sectionTops);
    // A chip was tapped: select it, ask the list to scroll to its section and
    // ignore position reports while it glides there.
    Q_INVOKABLE void selectByChip(int index);
    // A missing or vanished selection becomes the first category.
    Q_INVOKABLE void selectFirstCategoryIfNeeded();

signals:
    void catalogChanged();
    void selectedIndexChanged();
    void isScrollingToCategoryChanged();
    // The list should bring this section's top to its top edge.
    void scrollToSection(int index);

private:
    QList<QUuid> ids() const;
    void setSelected(const QUuid &id);

    QPointer<DocPromptCatalogModel> m_catalog;
    QUuid m_selected;
    int m_holds = 0;
};
