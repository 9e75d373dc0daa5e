/*
 * Gives the localization tests a real directory on disk that they fill with tables and hand to a
 * content loader through its root path.
 */
#pragma once
// A temporary content folder with text tables, removed with the object.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class LocaleFolder {
public:
    // The process id separates parallel test processes and the counter separates folders within
    // one; clearing first drops leftovers of an earlier process with the same id.
    LocaleFolder()
        : _root(std::filesystem::temp_directory_path() /
                ("zz-locales-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "locales");
    }
    ~LocaleFolder() { std::filesystem::remove_all(_root); }
    LocaleFolder(const LocaleFolder&) = delete;
    LocaleFolder& operator=(const LocaleFolder&) = delete;

    // Writes locales/<file> byte for byte.
    void Write(const std::string& file, const std::string& text) {
        // Replaces an existing file; the temporary stream closes with this statement.
        std::ofstream(_root / "locales" / file, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return _root; }

private:
    static inline int _counter = 0;
    std::filesystem::path _root;
};
