// libFuzzer entry: the first byte chooses the parse options (its low six bits),
// the rest is the Markdown text. Parses with cmark-gfm, runs the math pass and
// the block directives, then checks the tree's invariants and exercises the
// passes that the views rely on (plain text, links, final list, clone).

#include "formatting/markdown/markdown.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace ploq::md;

namespace {

int checkTree(const Node &node, int depth)
{
    if (depth > kMaxTreeDepth + BlockDirectiveParser::kMaxNesting + 8)
        std::abort();
    int count = 1;
    for (int i = 0; i < node.childCount(); ++i) {
        const Node *c = node.child(i);
        if (!c || c->parent() != &node || c->indexInParent() != i)
            std::abort();
        count += checkTree(*c, depth + 1);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const ParseOptions options {std::uint64_t(data[0] & 0x3f)};
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    std::unique_ptr<Document> doc = Document::parse(text, {}, options);
    checkTree(*doc, 0);
    (void)doc->plainText();

    LinkCounter counter;
    counter.visit(*doc);
    if (counter.count < int(counter.links.size()))
        std::abort();

    NodePtr copy = doc->clone();
    checkTree(*copy, 0);

    FinalListExtraction extracted = extractAndRemoveFinalList(std::move(doc));
    if (!extracted.document)
        std::abort();
    checkTree(*extracted.document, 0);
    return 0;
}
