#pragma once

// Links of a parsed answer: the ones that stand in paragraphs, and the final
// list of links that can be taken off the end of a document as previews.

#include "visitor.h"

#include <utility>

namespace ploq::md {

// A link kept after the tree is gone. Two links are equal when their
// destinations are (both absent counts as equal); text and title are ignored.
struct LinkRef
{
    std::optional<QString> destination;
    std::optional<QString> title;
    QString text; // plain text of the link

    static LinkRef from(const Link &link);
    friend bool operator==(const LinkRef &a, const LinkRef &b) { return a.destination == b.destination; }
};

// Counts every link at any depth and collects, in document order, those whose
// parent is a paragraph (links inside emphasis, headings or table cells are
// counted but not collected).
class LinkCounter : public Walker
{
public:
    int count = 0;
    std::vector<LinkRef> links;

    void visitLink(const Link &link) override;
};

struct FinalListExtraction
{
    std::unique_ptr<Document> document;
    std::vector<LinkRef> links; // empty when nothing was taken off
};

// When the document's last top-level block is a list holding at least one link
// (at any depth), returns the document without that list (a new document
// without source range) and every link of the list in order. Otherwise returns
// the document unchanged and no links.
FinalListExtraction extractAndRemoveFinalList(std::unique_ptr<Document> document);

} // namespace ploq::md
