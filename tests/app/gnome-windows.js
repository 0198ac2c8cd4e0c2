// Prints, a line for each window GNOME Shell manages, the window's class and the application the
// shell matched it to: its desktop entry's id, or "window:N" for a window no entry claims, which
// the shell names by its class. The shell answers these questions to the desktop portal alone; on
// the test's private session bus this script takes the portal's name to ask them.
const { Gio, GLib } = imports.gi;

const bus = Gio.DBus.session;
bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
    new GLib.Variant('(su)', ['org.freedesktop.impl.portal.desktop.gtk', 0]), null, 0, -1, null);
// The shell learns of the name's new owner from the bus; it answers once it has.
let windows = null;
for (let attempt = 0; attempt < 50 && windows === null; attempt++) {
    try {
        windows = bus.call_sync('org.gnome.Shell', '/org/gnome/Shell/Introspect', 'org.gnome.Shell.Introspect',
            'GetWindows', null, null, 0, -1, null).deep_unpack()[0];
    } catch (e) {
        GLib.usleep(100000);
    }
}
if (windows === null)
    throw new Error('GNOME Shell did not answer');
for (const id in windows) {
    const get = key => (windows[id][key] ? windows[id][key].deep_unpack() : '');
    print(`${get('wm-class')} ${get('app-id')}`);
}
