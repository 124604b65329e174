#pragma once

#include <filesystem>
#include <memory>

namespace tvl::host
{
/** A .so or DLL, loaded for as long as this object lives. */
class SharedLibrary
{
public:
    /** Throws a Failure if the system refuses the file. */
    explicit SharedLibrary (const std::filesystem::path&);

    /** The exported function of that name, or nullptr. */
    template <typename Function>
    Function* find (const char* name) const
    {
        return reinterpret_cast<Function*> (findAddress (name));
    }

    /** Whether the library is in this process's memory, whoever holds it there. */
    static bool isLoaded (const std::filesystem::path&);

private:
    struct Unload
    {
        void operator() (void* library) const;
    };

    void* findAddress (const char* name) const;

    std::unique_ptr<void, Unload> handle;
};
} // namespace tvl::host
