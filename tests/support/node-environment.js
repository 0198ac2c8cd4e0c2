// Linked before the tests' WebAssembly glue (--pre-js): under node, a test reads the environment its
// process was given (LC_ALL, QUARVEL_PROPERTY_CASES), as a native test does; Emscripten's own gives
// it a few fixed variables only.
Module["preRun"] = (Module["preRun"] || []).concat(function () { Object.assign(ENV, process.env); });
