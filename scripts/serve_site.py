#!/usr/bin/python3
"""Serves a folder of static files on 127.0.0.1 as any static web server would: the browser build's
site (make run-web), and the page's tests and benchmark, which also read what was asked for.

    scripts/serve_site.py FOLDER [PORT]      (PORT 0: any free one)

Prints the address, then serves until interrupted. Nothing but the folder's files is served; "/"
is its index.html.
"""
import functools
import http.server
import sys
import threading


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The web app manifest's own type; Python knows the others (.wasm, .js, .png, .css).
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        # Every load asks again, so that a new build is seen at once; the service worker keeps the
        # offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        self.server.requested.append(self.path)
        super().do_GET()

    def log_message(self, format, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away while a file is on its way (a closed tab, a page left for another)
        # is no error of the site's.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


class Site:
    """The folder served on 127.0.0.1 from a thread of its own until stopped."""

    def __init__(self, folder, port=0):
        handler = functools.partial(SiteHandler, directory=folder)
        self.server = SiteServer(("127.0.0.1", port), handler)
        self.server.requested = []
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def requested(self):
        """The paths asked for so far, in order."""
        return list(self.server.requested)

    def stop(self):
        """Closes the port: the network is gone for the page."""
        self.server.shutdown()
        self.server.server_close()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = Site(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 0)
    print(f"Quarvel is served at {site.address} (Ctrl+C ends)", flush=True)
    try:
        site.thread.join()
    except KeyboardInterrupt:
        site.stop()


if __name__ == "__main__":
    main()
