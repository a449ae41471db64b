#pragma once
// PUBLIC settings: one process-wide table of named values. A member that was
// never declared answers NIL from get() and false from declared().
// PRIVATE job variables: a JobContext that the declaring function creates on
// its stack; the functions it calls reach the innermost one by name.

#include "runtime/core/Value.h"

#include <map>
#include <optional>
#include <string>

namespace rt {

class PublicSettings {
public:
    static PublicSettings& instance();
    void declare(const std::string& name, Value v = {});
    bool declared(const std::string& name) const;
    Value get(const std::string& name) const;   // NIL when not declared
    void set(const std::string& name, Value v); // declares when missing
    void release(const std::string& name);
    void clear(); // tests only
private:
    std::map<std::string, Value> values_;
};

// Shorthand for PublicSettings::instance().
PublicSettings& publics();

// A frame of PRIVATE variables. Frames nest: a lookup searches from the
// innermost frame outward, as the runtime's dynamic scoping does.
class JobContext {
public:
    JobContext();
    ~JobContext();
    JobContext(const JobContext&) = delete;
    JobContext& operator=(const JobContext&) = delete;

    void declare(const std::string& name, Value v = {});
    static bool visible(const std::string& name);
    static Value get(const std::string& name); // NIL when not visible
    // Assigns to the innermost frame that declares `name`; false when none does.
    static bool set(const std::string& name, Value v);

private:
    std::map<std::string, Value> values_;
    JobContext* outer_;
};

} // namespace rt
