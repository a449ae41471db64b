#pragma once
// The X client library (libxcb), the one the GUI library's X platform uses,
// loaded at run time: the programs need no build-time X headers, and a
// machine without the library has no X platform either.

namespace rt {

// The library, open while this lives.
class XcbLibrary {
public:
    XcbLibrary();
    ~XcbLibrary();
    XcbLibrary(const XcbLibrary&) = delete;
    XcbLibrary& operator=(const XcbLibrary&) = delete;

    // The library's function `name` as the function pointer type F; nullptr
    // when the library or the function is not there.
    template <class F> F find(const char* name) const { return reinterpret_cast<F>(symbol(name)); }

private:
    void* symbol(const char* name) const;

    void* handle_;
};

} // namespace rt
