#pragma once

#include <cstdint>

namespace ploq::md {

// Option set of the Markdown parse. The raw values are stored with settings
// and compared by the answer view's memo, so they must not change.
struct ParseOptions
{
    std::uint64_t rawValue = 0;

    // Split the text at block directives; each run of ordinary lines is parsed
    // with the same options and the results are joined under one document.
    static const ParseOptions parseBlockDirectives; // 1
    // Reserved for symbol links from code spans; cmark-gfm produces none.
    static const ParseOptions parseSymbolLinks; // 2
    // cmark-gfm without smart punctuation.
    static const ParseOptions disableSmartOpts; // 4
    // With parseBlockDirectives: also recognise \param, \returns and friends.
    static const ParseOptions parseMinimalDoxygen; // 8
    // No source ranges on the nodes.
    static const ParseOptions disableSourcePosOpts; // 16
    // Escape TeX delimiters before the parse and rewrite math after it.
    static const ParseOptions parseMath; // 32

    constexpr bool contains(ParseOptions other) const { return (rawValue & other.rawValue) == other.rawValue; }
    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr ParseOptions operator|(ParseOptions other) const { return {rawValue | other.rawValue}; }
    constexpr ParseOptions &operator|=(ParseOptions other)
    {
        rawValue |= other.rawValue;
        return *this;
    }
    friend constexpr bool operator==(ParseOptions, ParseOptions) = default;
};

inline constexpr ParseOptions ParseOptions::parseBlockDirectives {1};
inline constexpr ParseOptions ParseOptions::parseSymbolLinks {2};
inline constexpr ParseOptions ParseOptions::disableSmartOpts {4};
inline constexpr ParseOptions ParseOptions::parseMinimalDoxygen {8};
inline constexpr ParseOptions ParseOptions::disableSourcePosOpts {16};
inline constexpr ParseOptions ParseOptions::parseMath {32};

// The options of the chat answer view: block directives and math (raw value 33).
inline constexpr ParseOptions chatAnswerParseOptions {1 | 32};

} // namespace ploq::md
