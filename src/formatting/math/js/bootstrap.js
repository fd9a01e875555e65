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
            ploqShareAttributeDefaults();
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

// Every MathML node keeps its attributes in a chain of objects (explicit ->
// inherited -> defaults -> global) that MathJax builds with Object.create and
// then fills. In this script engine, adding a property to an object that is
// already some object's prototype walks every object shape the engine has
// ever made, so each node cost several such walks, and the walks grew longer
// with every formula. Here the defaults of a node kind are built once and
// shared (nothing writes to them), and the explicit attributes sit on the
// defaults with the inherited ones looked up beside them, so that no
// prototype changes while a formula is typeset. Lookups give the same values
// in the same order as MathJax's own class.
function ploqShareAttributeDefaults() {
    var module = MathJax._.core.MmlTree.Attributes;
    var MathJaxAttributes = module.Attributes;
    var INHERIT = module.INHERIT;
    var shared = new Map();
    function sharedDefaults(defaults, global) {
        var entry = shared.get(defaults);
        if (!entry || entry.global !== global) {
            var object = Object.create(global);
            Object.assign(object, defaults);
            entry = { global: global, defaults: object };
            shared.set(defaults, entry);
        }
        return entry.defaults;
    }
    function Attributes(defaults, global) {
        this.global = global;
        this.defaults = sharedDefaults(defaults, global);
        this.inherited = Object.create(this.defaults);
        this.attributes = Object.create(this.defaults);
    }
    Attributes.prototype = Object.create(MathJaxAttributes.prototype);
    Attributes.prototype.constructor = Attributes;
    Attributes.prototype.get = function (name) {
        var value = Object.prototype.hasOwnProperty.call(this.attributes, name) ? this.attributes[name]
                                                                                : this.inherited[name];
        if (value === INHERIT)
            value = this.global[name];
        return value;
    };
    module.Attributes = Attributes;
}
