// MathJax set-up for the math typesetter. `__host` is the C++ side: it reads
// MathJax's component files from the app's resources and hears when start-up ends.
var MathJax = {
    loader: {
        load: ['core', 'adaptors/liteDOM', 'input/tex-full', 'output/svg'],
        paths: { mathjax: '/ploq/mathjax/es5' },
        require: function (path) {
            var result = __host.load(path);
            if (result instanceof Error)
                throw result;
            return result;
        },
        failed: function (error) {
            __host.finished(false, String(error && error.message ? error.message : error));
        },
        source: {}
    },
    startup: {
        typeset: false,
        ready: function () {
            MathJax.startup.defaultReady();
            MathJax.startup.promise.then(function () {
                __host.finished(true, '');
            }, function (error) {
                __host.finished(false, String(error && error.message ? error.message : error));
            });
        }
    },
    // No file loading at typeset time: everything needed is bundled.
    tex: { packages: { '[-]': ['require', 'autoload'] } },
    svg: { fontCache: 'none' }
};

// The colours MathJax's style sheet gives error boxes; an SVG drawn on its own
// has no style sheet, so they are set as attributes.
function ploqMarkErrors(adaptor, root) {
    var groups = adaptor.tags(root, 'g');
    for (var i = 0; i < groups.length; i++) {
        var g = groups[i];
        if (adaptor.getAttribute(g, 'data-mml-node') !== 'merror')
            continue;
        var kids = adaptor.childNodes(g);
        for (var k = 0; k < kids.length; k++) {
            var kid = kids[k];
            var kind = adaptor.kind(kid);
            if (kind === 'rect' && adaptor.getAttribute(kid, 'data-background')) {
                adaptor.setAttribute(kid, 'fill', '#FFFF00');
                adaptor.setAttribute(kid, 'stroke', 'none');
            } else if (kind === 'g') {
                adaptor.setAttribute(kid, 'fill', '#FF0000');
                adaptor.setAttribute(kid, 'stroke', '#FF0000');
            }
        }
    }
}

// Definitions made by one formula (\def, \newcommand) must not leak into the next.
function ploqForgetDefinitions() {
    var handlers = MathJax.startup.input[0].parseOptions.handlers;
    ['new-Command', 'new-Environment', 'new-Delimiter'].forEach(function (name) {
        var map = handlers.retrieve(name);
        if (map && map.map)
            map.map.clear();
    });
}

// Equation labels are placed against the page width, which a standalone image
// does not have (MathJax makes such an SVG 100% wide): show them after the
// formula instead.
function ploqInlineTags(tex) {
    return tex.replace(/\\tag(\*?)\s*\{((?:[^{}]|\{[^{}]*\})*)\}/g, function (match, star, label) {
        return '\\qquad\\text{' + (star ? label : '(' + label + ')') + '}';
    });
}

// One formula to SVG text (the <svg> element alone).
function ploqTypeset(tex, display) {
    MathJax.texReset();
    tex = ploqInlineTags(tex);
    try {
        var adaptor = MathJax.startup.adaptor;
        var container = MathJax.tex2svg(tex, { display: display });
        var svg = adaptor.firstChild(container);
        ploqMarkErrors(adaptor, svg);
        return adaptor.outerHTML(svg);
    } finally {
        ploqForgetDefinitions();
    }
}
