// Runs after highlight.min.js. highlight.js reports grammar problems on the
// console, which Qt's engine does not have: keep them quiet.
var console = {
    log: function () {}, info: function () {}, warn: function () {}, error: function () {}, debug: function () {}
};

// Qt's engine collects garbage in time that grows with the live heap, so one
// highlight.js pass over a very long text slows down far more than linearly
// (275 kB of C++: ~12 s in one pass, ~1 s in 16 kB pieces). Long code is
// highlighted in pieces cut at line ends, preferably at blank lines; a
// construct spanning a cut (a long block comment) may be coloured differently
// past the cut. Detection looks at the beginning of long code only.
var PLOQ_PIECE = 16000;
var PLOQ_DETECT_SAMPLE = 8000;

function ploqCut(code, from, size) {
    var end = from + size;
    if (end >= code.length)
        return code.length;
    var blank = code.lastIndexOf('\n\n', end);
    if (blank > from + size / 2)
        return blank + 2;
    var line = code.lastIndexOf('\n', end);
    return line > from ? line + 1 : end;
}

function ploqHighlightAll(code, language) {
    if (code.length <= PLOQ_PIECE * 1.5)
        return ploqChecked(hljs.highlight(code, { language: language, ignoreIllegals: true })).value;
    var html = '';
    for (var pos = 0; pos < code.length;) {
        var end = ploqCut(code, pos, PLOQ_PIECE);
        html += ploqChecked(hljs.highlight(code.substring(pos, end), { language: language, ignoreIllegals: true })).value;
        pos = end;
    }
    return html;
}

function ploqChecked(result) {
    if (result.errorRaised)
        throw result.errorRaised;
    return result;
}

// Highlights one code text. An empty language asks for detection. Returns
// null when the language is unknown; throws when highlight.js fails.
function ploqHighlight(code, language) {
    if (language) {
        if (!hljs.getLanguage(language))
            return null;
        return { html: ploqHighlightAll(code, language), language: language };
    }
    if (code.length <= PLOQ_DETECT_SAMPLE * 1.5) {
        var whole = ploqChecked(hljs.highlightAuto(code));
        return { html: whole.value, language: whole.language || '' };
    }
    var sample = code.substring(0, ploqCut(code, 0, PLOQ_DETECT_SAMPLE));
    var detected = ploqChecked(hljs.highlightAuto(sample)).language || '';
    return { html: ploqHighlightAll(code, detected || 'plaintext'), language: detected };
}
