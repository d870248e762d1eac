/*
 * Owns two values, moved in at construction and replaceable afterwards through the setters or the
 * mutable references.
 */
#pragma once
#include <utility>

namespace CodeBase::ApplicationLibrary::Collections
{
/// A pair whose two fields can be read and replaced.
template <class T1, class T2> class MutableTuple
{
public:
    MutableTuple(T1 item1, T2 item2) : _item1(std::move(item1)), _item2(std::move(item2)) {}

    const T1& Item1() const { return _item1; }
    T1& Item1() { return _item1; }
    void SetItem1(T1 value) { _item1 = std::move(value); }
    const T2& Item2() const { return _item2; }
    T2& Item2() { return _item2; }
    void SetItem2(T2 value) { _item2 = std::move(value); }

    // Compares both fields, so it is usable only when T1 and T2 each support ==.
    bool operator==(const MutableTuple&) const = default;

private:
    T1 _item1;
    T2 _item2;
};
} // namespace CodeBase::ApplicationLibrary::Collections
