#pragma once

class QWidget;

namespace brevicor {

// A member of a control array: a toolkit control that knows its index, so the
// array's one handler on the window can tell the members apart. Each array
// derives its own class from it, named after the array.
template <class Base> class IndexedControl : public Base
{
public:
    IndexedControl(int index, QWidget *parent) : Base(parent), m_index(index) {}

    int index() const { return m_index; }

private:
    const int m_index;
};

} // namespace brevicor
