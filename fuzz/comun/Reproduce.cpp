// The driver of the normal build: runs a fuzz target over the inputs it is given (files, or every
// file below a folder), once each, in name order. No input at all is a failure, so that a corpus
// that went missing cannot pass for a clean run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> entradas;
    for (int i = 1; i < argc; ++i) {
        const fs::path ruta(argv[i]);
        if (fs::is_directory(ruta)) {
            for (const auto& e : fs::recursive_directory_iterator(ruta))
                if (e.is_regular_file())
                    entradas.push_back(e.path());
        } else if (fs::is_regular_file(ruta)) {
            entradas.push_back(ruta);
        } else {
            std::fprintf(stderr, "no existe: %s\n", argv[i]);
            return 2;
        }
    }
    if (entradas.empty()) {
        std::fprintf(stderr, "ninguna entrada que reproducir\n");
        return 2;
    }
    std::sort(entradas.begin(), entradas.end());
    for (const fs::path& ruta : entradas) {
        std::ifstream archivo(ruta, std::ios::binary);
        const std::vector<char> leido((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
        // A buffer of exactly the input's size, so that a sanitizer sees a read past its end.
        std::vector<uint8_t> datos(leido.begin(), leido.end());
        std::printf("%s\n", ruta.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(datos.data(), datos.size());
    }
    std::printf("%zu entradas sin hallazgos\n", entradas.size());
    return 0;
}
