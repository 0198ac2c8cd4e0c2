// The live page's side of PageElement (PageElementLive.cpp), an Emscripten library: the elements
// the program made or took from the page's HTML, kept by number, and their events, handed to the
// program. The behaviours the peers give their elements (Behave) are in behaviours.js.
mergeInto(LibraryManager.library, {
    $QuarvelPage: {
        elements: [],
        // What an event tells the program, as text: for the pointer where it is in the page, for a
        // key its name and the modifiers held, for the behaviours' own events what they tell.
        detail: function (event) {
            if (event.detail !== undefined && typeof event.detail === "string") return event.detail;
            if (event.clientX !== undefined) return event.clientX + " " + event.clientY;
            if (event.key !== undefined)
                return event.key + (event.altKey ? " alt" : "") + (event.ctrlKey ? " ctrl" : "") +
                    (event.shiftKey ? " shift" : "") + (event.metaKey ? " meta" : "");
            return "";
        },
        keep: function (element) {
            QuarvelPage.elements.push(element);
            return QuarvelPage.elements.length - 1;
        },
    },

    // The page's own element of that id, drawn from its HTML before the program came, where it is
    // there and of that tag; else a new one.
    page_element__deps: ["$QuarvelPage"],
    page_element: function (tag, id) {
        const name = UTF8ToString(id);
        const tagName = UTF8ToString(tag);
        let element = document.getElementById(name);
        if (!element || element.localName !== tagName) {
            element = document.createElement(tagName);
            element.id = name;
        }
        return QuarvelPage.keep(element);
    },

    page_body__deps: ["$QuarvelPage"],
    page_body: function () { return QuarvelPage.keep(document.body); },

    page_release__deps: ["$QuarvelPage"],
    page_release: function (element) {
        QuarvelPage.elements[element].remove();
        QuarvelPage.elements[element] = null;
    },

    page_set_title: function (title) { document.title = UTF8ToString(title); },

    page_set_viewport_width: function (width) {
        const viewport = document.querySelector("meta[name=viewport]");
        if (viewport) viewport.content = "width=" + width;
    },

    // The advance of the text's line, as a canvas lays it out in that font.
    page_text_width__deps: ["$QuarvelPage"],
    page_text_width: function (font, text) {
        if (!QuarvelPage.canvas) QuarvelPage.canvas = document.createElement("canvas").getContext("2d");
        QuarvelPage.canvas.font = UTF8ToString(font);
        return QuarvelPage.canvas.measureText(UTF8ToString(text)).width;
    },

    page_bounds__deps: ["$QuarvelPage"],
    page_bounds: function (element, rect) {
        const box = QuarvelPage.elements[element].getBoundingClientRect();
        HEAP32[rect >> 2] = Math.round(box.left);
        HEAP32[(rect >> 2) + 1] = Math.round(box.top);
        HEAP32[(rect >> 2) + 2] = Math.round(box.width);
        HEAP32[(rect >> 2) + 3] = Math.round(box.height);
    },

    page_set_attribute__deps: ["$QuarvelPage"],
    page_set_attribute: function (element, name, value) {
        QuarvelPage.elements[element].setAttribute(UTF8ToString(name), UTF8ToString(value));
    },

    page_remove_attribute__deps: ["$QuarvelPage"],
    page_remove_attribute: function (element, name) {
        QuarvelPage.elements[element].removeAttribute(UTF8ToString(name));
    },

    // Through the element's style object, which the Content-Security-Policy allows, unlike a style
    // attribute.
    page_set_style__deps: ["$QuarvelPage"],
    page_set_style: function (element, property, value) {
        const text = UTF8ToString(value);
        const style = QuarvelPage.elements[element].style;
        if (text === "") style.removeProperty(UTF8ToString(property));
        else style.setProperty(UTF8ToString(property), text);
    },

    page_set_text__deps: ["$QuarvelPage"],
    page_set_text: function (element, text) {
        const target = QuarvelPage.elements[element];
        const value = UTF8ToString(text);
        if (target.textContent !== value) target.textContent = value;
    },

    // An element already in its place stays there: moving it would take its focus.
    page_insert__deps: ["$QuarvelPage"],
    page_insert: function (parent, child, index) {
        const holder = QuarvelPage.elements[parent];
        const element = QuarvelPage.elements[child];
        if (element.parentNode === holder) {
            if (holder.children[Math.min(index, holder.children.length - 1)] === element) return;
            element.remove();
        }
        holder.insertBefore(element, holder.children[index] || null);
    },

    // The element with the keyboard's focus stays where it is (moving it would take its focus): the
    // others are moved round it, each only where it is out of its order.
    page_order__deps: ["$QuarvelPage"],
    page_order: function (parent, children, count) {
        const holder = QuarvelPage.elements[parent];
        const wanted = [];
        for (let i = 0; i < count; ++i) wanted.push(QuarvelPage.elements[HEAP32[(children >> 2) + i]]);
        const before = function (a, b) {
            return a.parentNode === holder && b.parentNode === holder &&
                (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
        };
        const still = Math.max(wanted.indexOf(document.activeElement), 0);
        if (count > 0 && wanted[still].parentNode !== holder) holder.appendChild(wanted[still]);
        for (let i = still - 1; i >= 0; --i)
            if (!before(wanted[i], wanted[i + 1])) holder.insertBefore(wanted[i], wanted[i + 1]);
        for (let i = still + 1; i < count; ++i)
            if (!before(wanted[i - 1], wanted[i])) holder.insertBefore(wanted[i], wanted[i - 1].nextSibling);
    },

    page_remove__deps: ["$QuarvelPage"],
    page_remove: function (parent, child) {
        const element = QuarvelPage.elements[child];
        if (element.parentNode === QuarvelPage.elements[parent]) element.remove();
    },

    page_property__deps: ["$QuarvelPage", "malloc"],
    page_property: function (element, name, length) {
        const value = QuarvelPage.elements[element][UTF8ToString(name)];
        const text = value === undefined || value === null ? "" : String(value);
        const bytes = lengthBytesUTF8(text);
        const buffer = _malloc(bytes + 1);
        stringToUTF8(text, buffer, bytes + 1);
        HEAP32[length >> 2] = bytes;
        return buffer;
    },

    page_set_property__deps: ["$QuarvelPage"],
    page_set_property: function (element, name, value) {
        QuarvelPage.elements[element][UTF8ToString(name)] = UTF8ToString(value);
    },

    page_call__deps: ["$QuarvelPage"],
    page_call: function (element, method) { QuarvelPage.elements[element][UTF8ToString(method)](); },

    page_behave__deps: ["$QuarvelPage", "$QuarvelBehaviours"],
    page_behave: function (element, behaviour) {
        QuarvelBehaviours[UTF8ToString(behaviour)](QuarvelPage.elements[element]);
    },

    page_listen__deps: ["$QuarvelPage"],
    page_listen: function (element, type) {
        const name = UTF8ToString(type);
        QuarvelPage.elements[element].addEventListener(name, function (event) {
            if (QuarvelPage.elements[element] === null) return;
            ccall("PageElementEvent", null, ["number", "string", "string"],
                  [element, name, QuarvelPage.detail(event)]);
        });
    },
});
