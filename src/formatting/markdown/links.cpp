/*
 * Gathers links by walking the tree and copying their data into values that outlive it. The
 * final-list step owns the document it is given: it hands the same one back when nothing
 * qualifies, and otherwise moves the remaining blocks into a new one.
 */
#include "links.h"

namespace ploq::md {

LinkRef LinkRef::from(const Link &link)
{
    return {link.destination, link.title, link.plainText()};
}

void LinkCounter::visitLink(const Link &link)
{
    ++count;
    if (link.parent() && link.parent()->kind() == NodeKind::Paragraph)
        links.push_back(LinkRef::from(link));
    descendInto(link);
}

namespace {

// Every link of a subtree, nested ones included, in document order.
class LinkPicker : public Walker
{
public:
    std::vector<LinkRef> urls;

    void visitLink(const Link &link) override
    {
        urls.push_back(LinkRef::from(link));
        descendInto(link);
    }
};

} // namespace

FinalListExtraction extractAndRemoveFinalList(std::unique_ptr<Document> document)
{
    FinalListExtraction result;
    // A null document comes back as null, with no links.
    if (!document || document->childCount() == 0) {
        result.document = std::move(document);
        return result;
    }
    const Node *last = document->child(document->childCount() - 1);
    if (last->kind() != NodeKind::UnorderedList && last->kind() != NodeKind::OrderedList) {
        result.document = std::move(document);
        return result;
    }
    LinkPicker picker;
    picker.visit(*last);
    if (picker.urls.empty()) {
        result.document = std::move(document);
        return result;
    }
    auto trimmed = std::make_unique<Document>();
    // The new document starts empty, so the source has to be carried over by hand.
    trimmed->source = document->source;
    std::vector<NodePtr> children = document->takeChildren();
    // Destroys the list, so `last` must not be used from here on; the picker already holds copies.
    children.pop_back();
    trimmed->setChildren(std::move(children));
    result.document = std::move(trimmed);
    result.links = std::move(picker.urls);
    return result;
}

} // namespace ploq::md
