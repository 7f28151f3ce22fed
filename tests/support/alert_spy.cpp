// Preloaded into a program that a test starts, this stands in front of SDL's alert box and writes down what
// the program asked it to show, to the file that ZEPHRA_ALERT_SPY names: the title, the message and each
// button, each ended by a zero byte, and one more zero byte. The box is then shown as asked.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

extern "C" int SDL_ShowMessageBox(const SDL_MessageBoxData* box, int* pressed) {
    if (const char* path = std::getenv("ZEPHRA_ALERT_SPY")) {
        std::ofstream file{path, std::ios::binary | std::ios::app};
        file << box->title << '\0' << box->message << '\0';
        for (int button = 0; button < box->numbuttons; ++button) file << box->buttons[button].text << '\0';
        file << '\0';
    }
    using Show = int (*)(const SDL_MessageBoxData*, int*);
    static const auto show = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "SDL_ShowMessageBox"));
    return show(box, pressed);
}
