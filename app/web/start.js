"use strict";
// The form is drawn from the page's HTML as soon as it arrives. The program that works it comes
// after the first paint, so that nothing it loads delays the drawing; the service worker that keeps
// the site for offline use, once the page has loaded.
var Module = {
    // From here on the form the HTML drew is the program's window.
    postRun: [function () { performance.mark("quarvel-running"); }],
};

(function () {
    // The entry box's text is selected, as the program selects it when it takes the focus.
    const focused = document.querySelector("[autofocus]");
    if (focused && focused.select) focused.select();
    requestAnimationFrame(function () {
        setTimeout(function () {
            const program = document.createElement("script");
            program.src = "quarvel.js";
            document.head.append(program);
        });
    });
    window.addEventListener("load", function () {
        if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js");
    });
})();
