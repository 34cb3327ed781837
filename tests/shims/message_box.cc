// Takes the place of SDL's message box when the tests of the built programs preload it, since they have no display.
// It appends the box's title and text to the file named by MARIVEND_TEST_MESSAGE_BOX, as if the player had read it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int SDL_ShowSimpleMessageBox(std::uint32_t, const char* title, const char* message, void*) {
    const char* file = std::getenv("MARIVEND_TEST_MESSAGE_BOX");
    std::FILE* out = file ? std::fopen(file, "a") : nullptr;
    if (!out) return -1;
    std::fprintf(out, "%s\n%s\n", title, message);
    std::fclose(out);
    return 0;
}
