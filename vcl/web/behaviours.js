// What the page's elements do by themselves once the program has given them a behaviour
// (PageElement::Behave), an Emscripten library beside page.js. The program hears of it through
// events whose detail is text.
mergeInto(LibraryManager.library, {
    $QuarvelBehaviours: {
        // The entry box: the browser edits; the program asks where the caret is (in characters),
        // whether it has the focus, and has the edit commands of its keys done.
        entry: function (input) {
            const command = function (name) {
                return function () {
                    input.focus();
                    document.execCommand(name);
                };
            };
            Object.defineProperties(input, {
                quarvelCaret: {get: () => Array.from(input.value.slice(0, input.selectionStart || 0)).length},
                quarvelFocused: {get: () => document.activeElement === input},
                quarvelCanUndo: {get: () => document.activeElement === input && document.queryCommandEnabled("undo")},
            });
            input.quarvelUndo = command("undo");
            input.quarvelCut = command("cut");
            input.quarvelCopy = command("copy");
            input.quarvelDelete = command("delete");
            // A paste takes the first line of what the clipboard holds, where the browser lets the
            // page read it.
            input.quarvelPaste = function () {
                if (!navigator.clipboard || !navigator.clipboard.readText) return;
                navigator.clipboard.readText().then(function (text) {
                    input.focus();
                    document.execCommand("insertText", false, text.split(/\r\n|\r|\n/)[0]);
                }, function () {});
            };
        },

        // A form tells of its first drawing once the browser has painted it.
        drawn: function (form) {
            requestAnimationFrame(function () {
                setTimeout(function () { form.dispatchEvent(new CustomEvent("drawn", {detail: ""})); });
            });
        },

        // A live element's changes are told to screen readers together, each with the caption that
        // names it ("Сопротивление резистора R2, кОм 4,70"), through one polite live region.
        announced: function (element) {
            const behaviours = QuarvelBehaviours;
            if (!behaviours.announcer) {
                const announcer = document.createElement("div");
                announcer.className = "announcer";
                announcer.setAttribute("role", "status");
                announcer.setAttribute("aria-live", "polite");
                document.body.append(announcer);
                behaviours.announcer = announcer;
                behaviours.changed = new Set();
            }
            new MutationObserver(function () {
                if (behaviours.changed.size === 0) queueMicrotask(behaviours.announce);
                behaviours.changed.add(element);
            }).observe(element, {childList: true, characterData: true, subtree: true});
        },
        announce: function () {
            const behaviours = QuarvelBehaviours;
            const nameOf = function (element) {
                return (element.getAttribute("aria-labelledby") || "").split(" ").map(function (id) {
                    const label = document.getElementById(id);
                    return label ? label.textContent : "";
                }).join(" ");
            };
            const told = Array.from(behaviours.changed)
                .filter(function (element) { return element.isConnected && element.textContent !== ""; })
                .sort(function (a, b) { return a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1; })
                .map(function (element) { return nameOf(element) + " " + element.textContent; })
                .join("; ");
            behaviours.changed.clear();
            if (told === "") return;
            // The same results again are told again: the region's text must change for that.
            const announcer = behaviours.announcer;
            announcer.textContent = announcer.textContent === told ? told + "\u00a0" : told;
        },

        // The error box: OK closes it, as Enter and Space on OK and Escape do; the dialog tells. OK
        // keeps the keyboard: a click anywhere else, behind the box too, does not take it away.
        errorbox: function (dialog) {
            const ok = dialog.querySelector(".errorbox-ok");
            ok.addEventListener("click", function () { dialog.close(); });
            dialog.addEventListener("mousedown", function (event) {
                if (event.target !== ok) event.preventDefault();
            });
        },

        // A menu bar of the page's. Its state is the highlighted item (title, row; -1 for none),
        // which the program reads (quarvelHighlight); the program picks an item as a click does
        // (quarvelPick). It tells the program of a choice ("menuchosen", "title row") and of each
        // move of the highlight ("menuhighlight").
        menubar: function (bar) {
            const titles = function () { return Array.from(bar.querySelectorAll(":scope > .menu-title")); };
            const itemOf = function (title) { return title.querySelector(":scope > .menu-item"); };
            const rowsOf = function (title) { return Array.from(title.querySelectorAll(":scope > .menu-list > .menu-row")); };
            let highlight = [-1, -1];
            let keyboard = false;  // the keyboard is in the bar: the highlighted item has the focus
            let returnTo = null;   // what had the focus before the keyboard came into the bar
            let altAlone = false;  // Alt is down, and nothing else has happened since

            const tell = function (type, detail) { bar.dispatchEvent(new CustomEvent(type, {detail: detail})); };
            // What the bar hears from the whole page, while it is in the page.
            const hear = function (target, type, handler) {
                const listener = function (event) {
                    if (bar.isConnected) handler(event);
                    else target.removeEventListener(type, listener, true);
                };
                target.addEventListener(type, listener, true);
            };
            const modalOpen = function () { return document.querySelector("dialog[open]") !== null; };

            // Highlights an item (row -1: the title; a row: with its title's list dropped).
            const show = function (title, row) {
                titles().forEach(function (holder, t) {
                    const item = itemOf(holder);
                    const list = holder.querySelector(":scope > .menu-list");
                    const dropped = t === title && row >= 0;
                    item.classList.toggle("highlighted", t === title);
                    item.setAttribute("tabindex", t === Math.max(title, 0) ? "0" : "-1");
                    if (list) {
                        list.hidden = !dropped;
                        item.setAttribute("aria-expanded", dropped ? "true" : "false");
                    }
                    rowsOf(holder).forEach(function (element, r) {
                        element.classList.toggle("highlighted", dropped && r === row);
                    });
                });
                const moved = highlight[0] !== title || highlight[1] !== row;
                highlight = [title, row];
                if (keyboard && title >= 0) {
                    const holder = titles()[title];
                    (row >= 0 ? rowsOf(holder)[row] : itemOf(holder)).focus();
                }
                if (moved) tell("menuhighlight", title + " " + row);
            };
            const enter = function () {
                const focused = document.activeElement;
                returnTo = focused && focused !== document.body && !bar.contains(focused) ? focused : null;
                keyboard = true;
                show(0, -1);
            };
            // Leaves the bar; the keyboard goes back where it was, with its text and selection.
            const leave = function () {
                const wasKeyboard = keyboard;
                keyboard = false;
                show(-1, -1);
                if (wasKeyboard && returnTo && returnTo.isConnected) returnTo.focus();
                returnTo = null;
            };
            // An item with sub-items drops its list, its first row highlighted (a click on it while
            // its list is dropped takes the list up); any other item is chosen, and the bar left.
            const choose = function (title, row) {
                const holder = titles()[title];
                if (!holder) return;
                if (row < 0 && rowsOf(holder).length > 0) {
                    if (!keyboard && highlight[0] === title && highlight[1] >= 0) show(-1, -1);
                    else show(title, 0);
                    return;
                }
                leave();
                tell("menuchosen", title + " " + row);
            };
            const placeOf = function (target) {
                const element = target.closest(".menu-item, .menu-row");
                if (!element) return null;
                const holder = element.closest(".menu-title");
                const title = titles().indexOf(holder);
                return [title, element.classList.contains("menu-row") ? rowsOf(holder).indexOf(element) : -1];
            };

            Object.defineProperty(bar, "quarvelHighlight", {get: function () { return highlight[0] + " " + highlight[1]; }});
            Object.defineProperty(bar, "quarvelPick", {
                set: function (text) {
                    const place = text.split(" ").map(Number);
                    choose(place[0], place[1]);
                },
            });

            // A click chooses, or drops a list; the control with the focus keeps it and its caret.
            bar.addEventListener("mousedown", function (event) {
                if (event.button === 0) event.preventDefault();
            });
            bar.addEventListener("click", function (event) {
                const place = placeOf(event.target);
                if (place && !modalOpen()) choose(place[0], place[1]);
            });
            // With a list dropped the pointer carries the highlight along the bar and down the list.
            bar.addEventListener("mouseover", function (event) {
                const place = placeOf(event.target);
                if (!place || highlight[1] < 0 || keyboard) return;
                const rows = rowsOf(titles()[place[0]]).length;
                show(place[0], place[1] >= 0 ? place[1] : rows > 0 ? 0 : -1);
            });
            hear(document, "mousedown", function (event) {
                if (highlight[0] >= 0 && !bar.contains(event.target)) {
                    keyboard = false;  // the click goes where it was made, with the focus
                    show(-1, -1);
                }
            });
            // Tab reaches the bar, and leaves it.
            bar.addEventListener("focusin", function (event) {
                if (keyboard) return;
                const place = placeOf(event.target);
                returnTo = event.relatedTarget && !bar.contains(event.relatedTarget) ? event.relatedTarget : null;
                keyboard = true;
                show(place ? place[0] : 0, -1);
            });
            bar.addEventListener("focusout", function (event) {
                if (keyboard && !bar.contains(event.relatedTarget)) {
                    keyboard = false;
                    returnTo = null;
                    show(-1, -1);
                }
            });

            const move = function (step) {
                const count = titles().length;
                const title = (highlight[0] + step + count) % count;
                show(title, highlight[1] >= 0 && rowsOf(titles()[title]).length > 0 ? 0 : -1);
            };
            const moveRow = function (step) {
                const rows = rowsOf(titles()[highlight[0]]).length;
                if (rows === 0) return;
                show(highlight[0], highlight[1] < 0 ? (step > 0 ? 0 : rows - 1) : (highlight[1] + step + rows) % rows);
            };
            hear(document, "keydown", function (event) {
                if (modalOpen()) return;
                const key = event.key;
                if (key === "Alt") {
                    altAlone = !event.repeat || altAlone;
                    return;
                }
                altAlone = false;
                if (key === "F10" && !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
                    event.preventDefault();
                    if (keyboard) leave(); else enter();
                    return;
                }
                if (!keyboard || highlight[0] < 0) return;
                const handled = {
                    ArrowLeft: function () { move(-1); },
                    ArrowRight: function () { move(1); },
                    ArrowDown: function () { if (highlight[1] < 0) choose(highlight[0], -1); else moveRow(1); },
                    ArrowUp: function () { if (highlight[1] >= 0) moveRow(-1); },
                    Enter: function () { choose(highlight[0], highlight[1]); },
                    " ": function () { choose(highlight[0], highlight[1]); },
                    Escape: function () { if (highlight[1] >= 0) show(highlight[0], -1); else leave(); },
                }[key];
                if (!handled) return;
                event.preventDefault();
                handled();
            });
            hear(document, "keyup", function (event) {
                if (event.key !== "Alt" || !altAlone || modalOpen()) return;
                altAlone = false;
                event.preventDefault();
                if (keyboard) leave(); else enter();
            });
            // The window losing the keyboard leaves the bar; an element's losing it does not.
            hear(window, "blur", function (event) {
                if (event.target !== window) return;
                altAlone = false;
                if (highlight[0] >= 0) leave();
            });
        },
    },
});
