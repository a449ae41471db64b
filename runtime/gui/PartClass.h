#pragma once
// RT_PART_CLASS(Self, Base) names a part class after its C++ class: it
// defines className() and classChain() (this class, then Base's chain), so
// isDerivedFrom follows the C++ bases and cannot go stale. The compiler
// checks that Base is a base of Self and that Base itself is declared with
// RT_PART_CLASS (so no class of the chain is left out). Put it first in the
// class body:
//
//   class XbpSLE : public XbpNativePart {
//       RT_PART_CLASS(XbpSLE, XbpNativePart)
//   public:
//       ...

#include <string>
#include <type_traits>
#include <vector>

#define RT_PART_CLASS(Self, Base)                                                                  \
public:                                                                                            \
    using SelfClass = Self;                                                                        \
    std::string className() const override {                                                       \
        return #Self;                                                                              \
    }                                                                                              \
    std::vector<std::string> classChain() const override {                                         \
        static_assert(std::is_base_of_v<Base, Self>, #Base " is not a base of " #Self);            \
        static_assert(std::is_same_v<Base::SelfClass, Base>,                                       \
                      #Base " must be declared with RT_PART_CLASS");                               \
        auto chain = Base::classChain();                                                           \
        chain.insert(chain.begin(), #Self);                                                        \
        return chain;                                                                              \
    }                                                                                              \
                                                                                                   \
private:
