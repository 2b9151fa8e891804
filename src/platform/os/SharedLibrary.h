#pragma once

#include <mutex>
#include <string>

namespace platform {

// A system library opened at run time instead of at program start, so a run
// that never needs it never pays for mapping it and everything it pulls in.
// Opened libraries stay loaded until exit.
class SharedLibrary {
public:
    // Null, with the loader's reason in `why`, when the library is missing.
    static SharedLibrary* open(const char* file, std::string& why);

    // The address of `symbol`, or null (with the reason in `why`).
    void* find(const char* symbol, std::string& why) const;

    // Points `call` at `symbol`; false (with the reason in `why`) when absent.
    template <typename Call>
    bool bind(Call& call, const char* symbol, std::string& why) const {
        void* address = find(symbol, why);
        if (address) call = reinterpret_cast<Call>(address);
        return address != nullptr;
    }

    // A table of calls into `file`, filled once per process by
    // `bindAll(library, table, why)`; later calls give the same table, or the
    // same reason for having none. Each table type is loaded from one file.
    template <typename Table, typename BindAll>
    static const Table* loadOnce(const char* file, BindAll bindAll, std::string& why) {
        static std::once_flag once;
        static Table table;
        static bool complete = false;
        static std::string reason;
        std::call_once(once, [&] {
            const SharedLibrary* library = open(file, reason);
            complete = library && bindAll(*library, table, reason);
        });
        if (!complete) why = reason;
        return complete ? &table : nullptr;
    }

private:
    SharedLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}

    void* handle_;
    std::string file_;
};

}  // namespace platform
