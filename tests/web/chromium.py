"""Debian's Chromium, headless, driven over the DevTools protocol (python3-websocket).

Each Browser is a fresh Chromium: its own user-data folder (no profile, no cache, no service worker
from before), no network but 127.0.0.1, none of Chromium's own requests (updates, sync, safe
browsing), no sandbox (the tests may run as root) and no GPU. A Page is one tab, attached through
a flat session; its events are kept until a test waits for them.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

CHROMIUM = "/usr/bin/chromium"
FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", "--no-default-browser-check",
    "--disable-default-apps", "--disable-extensions", "--mute-audio", "--hide-scrollbars",
    # every name but 127.0.0.1 fails to resolve: nothing leaves the machine
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    "--remote-debugging-port=0", "--remote-allow-origins=*",
]


class DevToolsError(Exception):
    pass


class Browser:
    def __init__(self, window_size=(1024, 768)):
        self.profile = tempfile.mkdtemp(prefix="quarvel-chromium-")
        # Chromium's own crash handler and its dbus wishes stay quiet: there is no session here.
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS="disabled:", CHROME_HEADLESS="1")
        self.process = subprocess.Popen(
            [CHROMIUM, *FLAGS, f"--user-data-dir={self.profile}",
             f"--window-size={window_size[0]},{window_size[1]}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=env, start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not (os.path.exists(port_file) and len(open(port_file).read().split()) == 2):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise DevToolsError("Chromium did not open its DevTools port")
            time.sleep(0.05)
        port, path = open(port_file).read().split()
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []

    # ---- the protocol ----
    def send(self, method, session=None, **params):
        """Sends a command and returns its result; the events that come meanwhile are kept."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = self._receive(60)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise DevToolsError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})

    def _receive(self, timeout):
        self.socket.settimeout(timeout)
        message = json.loads(self.socket.recv())
        if "method" in message:
            self.events.append(message)
        return message

    def wait_for(self, method, session=None, predicate=lambda params: True, timeout=30):
        """The first event `method` (of `session`) whose parameters satisfy `predicate`, kept or
        still to come; it is taken from the kept events."""
        deadline = time.monotonic() + timeout
        while True:
            for event in self.events:
                if (event["method"] == method and event.get("sessionId") == session
                        and predicate(event.get("params", {}))):
                    self.events.remove(event)
                    return event.get("params", {})
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"no {method} within {timeout} s")
            try:
                self._receive(left)
            except websocket.WebSocketTimeoutException:
                pass

    def new_page(self, width=800, height=600, device_scale_factor=1, mobile=False):
        target = self.send("Target.createTarget", url="about:blank")
        session = self.send("Target.attachToTarget", targetId=target["targetId"], flatten=True)["sessionId"]
        page = Page(self, session, target["targetId"])
        page.resize(width, height, device_scale_factor, mobile)
        return page

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        if self.process.poll() is None:
            os.killpg(self.process.pid, 15)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, session, target):
        self.browser = browser
        self.session = session
        self.target = target
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.send(f"{domain}.enable")

    def send(self, method, **params):
        return self.browser.send(method, self.session, **params)

    def wait_for(self, method, predicate=lambda params: True, timeout=30):
        return self.browser.wait_for(method, self.session, predicate, timeout)

    def events(self, method):
        """The events of `method` kept so far (not taken)."""
        return [e["params"] for e in self.browser.events
                if e["method"] == method and e.get("sessionId") == self.session]

    def resize(self, width, height, device_scale_factor=1, mobile=False):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=device_scale_factor, mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=mobile)

    def set_language(self, locale):
        """The browser's language as the page sees it (Chromium on Linux takes no --lang)."""
        self.send("Emulation.setLocaleOverride", locale=locale)
        self.send("Network.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                  acceptLanguage=locale)

    def navigate(self, url, timeout=30):
        self.send("Page.navigate", url=url)
        self.wait_for("Page.loadEventFired", timeout=timeout)

    def reload(self, timeout=30):
        self.send("Page.reload", ignoreCache=False)
        self.wait_for("Page.loadEventFired", timeout=timeout)

    def evaluate(self, expression, await_promise=False):
        """The value of a JavaScript expression in the page, as JSON brings it."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails'].get('text')} "
                                f"{result['exceptionDetails'].get('exception', {}).get('description', '')}")
        return result["result"].get("value")

    def wait_until(self, expression, timeout=30):
        """Waits until a JavaScript expression is true in the page, and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"not true within {timeout} s: {expression}")
            time.sleep(0.05)

    def screenshot(self, path, clip=None):
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            params["clip"] = {"scale": 1, **clip}
        data = self.send("Page.captureScreenshot", **params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    # ---- input, as a person gives it ----
    def key(self, key, code=None, key_code=0, modifiers=0, text=None):
        """Presses and releases a key: `key` as KeyboardEvent.key names it, `code` the key's place."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code or key,
                "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code or key,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def type_text(self, text):
        """Text as an input method or a keyboard's characters give it."""
        self.send("Input.insertText", text=text)

    def mouse(self, kind, x, y, button="none", clicks=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, clickCount=clicks)

    def click(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button, 1)
        self.mouse("mouseReleased", x, y, button, 1)

    def center(self, selector):
        """The middle of the element `selector` picks, in the page's coordinates."""
        box = self.evaluate(f"(() => {{ const r = document.querySelector({json.dumps(selector)})"
                            f".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; }})()")
        return box[0], box[1]

    def console_errors(self):
        """What the page wrote to its console as errors, and the exceptions it did not catch."""
        errors = [e["entry"]["text"] for e in self.events("Log.entryAdded") if e["entry"]["level"] == "error"]
        errors += [e["args"][0].get("value", "") for e in self.events("Runtime.consoleAPICalled")
                   if e["type"] == "error" and e["args"]]
        errors += [e["exceptionDetails"].get("text", "") + " " +
                   e["exceptionDetails"].get("exception", {}).get("description", "")
                   for e in self.events("Runtime.exceptionThrown")]
        return errors
