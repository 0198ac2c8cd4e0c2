// The browser's loop as the program's (PageLoopLive.cpp), an Emscripten library beside page.js: the
// user's input on its way to the page's elements, the program's timer and posted messages, its
// clock, and the program's end.
mergeInto(LibraryManager.library, {
    $QuarvelLoop: {
        listeners: [],
        timer: null,
        channel: null,
        call: function (name, types, values) { ccall(name, null, types, values); },
        listen: function (target, type, handler) {
            target.addEventListener(type, handler, true);
            QuarvelLoop.listeners.push([target, type, handler]);
        },
    },

    page_loop_open__deps: ["$QuarvelLoop"],
    page_loop_open: function () {
        const loop = QuarvelLoop;
        // Where the pointer is in the viewport, and over which form.
        loop.listen(document, "mousemove", function (event) {
            const form = event.target.closest ? event.target.closest(".form") : null;
            loop.call("PagePointerMoved", ["number", "number", "string"],
                      [Math.round(event.clientX), Math.round(event.clientY), form ? form.id : ""]);
        });
        loop.listen(document.documentElement, "mouseleave", function () { loop.call("PagePointerLeft", [], []); });
        ["mousedown", "keydown", "wheel", "touchstart"].forEach(function (type) {
            loop.listen(document, type, function () { loop.call("PageButtonOrKey", [], []); });
        });
        // A message of its own comes round after what the browser has queued, sooner than a timer.
        loop.channel = new MessageChannel();
        loop.channel.port1.onmessage = function () { loop.call("PagePosted", [], []); };
    },

    page_loop_close__deps: ["$QuarvelLoop"],
    page_loop_close: function () {
        const loop = QuarvelLoop;
        loop.listeners.forEach(function (listener) { listener[0].removeEventListener(listener[1], listener[2], true); });
        loop.listeners = [];
        clearTimeout(loop.timer);
        loop.timer = null;
        if (loop.channel) loop.channel.port1.close();
        loop.channel = null;
        // An installed app's window closes, as the desktop's does; a browser's tab stays, and says
        // that the program has ended.
        if (matchMedia("(display-mode: standalone)").matches) window.close();
        const notice = document.createElement("p");
        notice.className = "ended";
        notice.setAttribute("role", "status");
        notice.setAttribute("tabindex", "-1");
        notice.textContent = "Программа «" + document.title + "» завершила работу. " +
                             "Чтобы начать снова, обновите страницу.";
        document.body.append(notice);
        notice.focus();
    },

    page_post__deps: ["$QuarvelLoop"],
    page_post: function () {
        if (QuarvelLoop.channel) QuarvelLoop.channel.port2.postMessage(0);
    },

    // The program's one timer: started again, it comes only at the new time.
    page_start_timer__deps: ["$QuarvelLoop"],
    page_start_timer: function (seconds) {
        const loop = QuarvelLoop;
        clearTimeout(loop.timer);
        loop.timer = setTimeout(function () {
            loop.timer = null;
            loop.call("PageTimerExpired", [], []);
        }, seconds * 1000);
    },

    page_stop_timer__deps: ["$QuarvelLoop"],
    page_stop_timer: function () {
        clearTimeout(QuarvelLoop.timer);
        QuarvelLoop.timer = null;
    },

    page_clock: function () { return performance.now() / 1000; },

    page_viewport: function (size) {
        HEAP32[size >> 2] = document.documentElement.clientWidth;
        HEAP32[(size >> 2) + 1] = document.documentElement.clientHeight;
    },
});
