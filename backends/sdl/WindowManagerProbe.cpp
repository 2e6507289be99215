#include "sdl/WindowManagerProbe.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace corvela::backends {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A window a manager left behind when it quit is gone: reading it is an X error, which must
// not end the game.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The window named by `owner`'s _NET_SUPPORTING_WM_CHECK, or None.
Window SupportingWindow(Display* display, Window owner, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        found = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

bool X11HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;  // no manager ever announced itself on this server
    }
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    const Window supporting = SupportingWindow(display, root, check);
    // A live manager's window names itself too; a stale property names a vanished window.
    const bool alive =
        supporting != None && SupportingWindow(display, supporting, check) == supporting;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}

}  // namespace
#endif

bool HasWindowManager(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE) {
        return true;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        return X11HasWindowManager(info.info.x11.display);
    }
#endif
    return true;
}

}  // namespace corvela::backends
