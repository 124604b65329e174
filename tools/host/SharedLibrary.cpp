/*
 * Loads a library, finds addresses in it and tells whether one is loaded, through Win32 or the dl
 * functions. Unload is the deleter that gives a handle back.
 */
#include "SharedLibrary.h"

#include "Failure.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Paths are made absolute, or the system would search its own folders for a bare name.
namespace tvl::host
{
#ifdef _WIN32

SharedLibrary::SharedLibrary (const std::filesystem::path& path) : handle (LoadLibraryW (absolute (path).c_str()))
{
    // Taken before the message is built, as other calls may replace the error code.
    if (const auto error = GetLastError(); handle == nullptr)
        throw Failure (path, "cannot be loaded (Windows error " + std::to_string (error) + ")");
}

bool SharedLibrary::isLoaded (const std::filesystem::path& path)
{
    // This adds no reference, so there is nothing to release.
    return GetModuleHandleW (absolute (path).c_str()) != nullptr;
}

void SharedLibrary::Unload::operator() (void* library) const
{
    FreeLibrary (static_cast<HMODULE> (library));
}

void* SharedLibrary::findAddress (const char* name) const
{
    return reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle.get()), name));
}

#else

// RTLD_NOW makes an unresolved function fail here instead of at its first call, and RTLD_LOCAL
// keeps the library's symbols from those loaded later.
SharedLibrary::SharedLibrary (const std::filesystem::path& path)
    : handle (dlopen (absolute (path).c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr)
        throw Failure (dlerror());
}

bool SharedLibrary::isLoaded (const std::filesystem::path& path)
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle adds a
    // reference, which the temporary pointer drops again.
    return std::unique_ptr<void, Unload> (dlopen (absolute (path).c_str(), RTLD_NOW | RTLD_NOLOAD)) != nullptr;
}

void SharedLibrary::Unload::operator() (void* library) const
{
    dlclose (library);
}

void* SharedLibrary::findAddress (const char* name) const
{
    return dlsym (handle.get(), name);
}

#endif
} // namespace tvl::host
