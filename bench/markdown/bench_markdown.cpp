// Parse cost of a long streamed answer: cmark-gfm's bare parse against the full
// parse the answer view runs (block directives, math escaping, typed tree, math
// pass). Prints "parse_57k_ms" and "tree_overhead_ratio" (goal: at most 2).

#include "answer.h"

#include "formatting/markdown/markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace ploq::md;

void bareParse(const QByteArray &utf8, int options)
{
    cmark_parser *parser = cmark_parser_new(options);
    for (const char *name : {"table", "strikethrough", "tasklist"})
        cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
    cmark_parser_feed(parser, utf8.constData(), size_t(utf8.size()));
    cmark_node *root = cmark_parser_finish(parser);
    cmark_node_free(root);
    cmark_parser_free(parser);
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    cmark_gfm_core_extensions_ensure_registered();

    const QString answer = benchmarkAnswer();
    const QByteArray utf8 = answer.toUtf8();
    const ParseOptions options = chatAnswerParseOptions;
    const int cmarkOptions = MarkupParser::cmarkOptions(options);

    // Sanity: the answer has the shape we measure.
    const auto doc = Document::parse(answer, {}, options);
    int inlineMath = 0, blockMath = 0;
    std::vector<const Node *> todo {doc.get()};
    while (!todo.empty()) {
        const Node *n = todo.back();
        todo.pop_back();
        inlineMath += n->kind() == NodeKind::InlineMath;
        blockMath += n->kind() == NodeKind::BlockMath;
        for (const auto &c : n->children())
            todo.push_back(c.get());
    }

    // Warm up both paths, then take medians of interleaved rounds.
    for (int i = 0; i < 20; ++i) {
        bareParse(utf8, cmarkOptions);
        (void)Document::parse(answer, {}, options);
    }
    // Interleaved, so that both see the same machine conditions.
    const int rounds = 300;
    std::vector<double> bareSamples, fullSamples;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        bareParse(utf8, cmarkOptions);
        bareSamples.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        (void)Document::parse(answer, {}, options);
        fullSamples.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double bare = median(bareSamples);
    const double full = median(fullSamples);

    std::printf("answer_bytes: %lld\n", static_cast<long long>(utf8.size()));
    std::printf("formulas: %d inline, %d display\n", inlineMath, blockMath);
    std::printf("cmark_bare_57k_ms: %.3f\n", bare);
    std::printf("parse_57k_ms: %.3f\n", full);
    std::printf("tree_overhead_ratio: %.2f\n", full / bare);
    return 0;
}
