#pragma once

namespace tavora {

// Counts whole notches of a mouse wheel. A notch is 120 eighths of a degree;
// fine-grained wheels and touchpads send smaller turns, which add up until
// they make a notch. A turn the other way starts the count afresh.
class WheelNotches {
public:
    static constexpr int kNotch = 120;

    // The whole notches `angleDelta` completes, positive when turned away
    // from the user (up, or left for a sideways wheel).
    int take(int angleDelta) {
        if ((angleDelta > 0 && m_rest < 0) || (angleDelta < 0 && m_rest > 0)) {
            m_rest = 0;
        }
        m_rest += angleDelta;
        const int notches = m_rest / kNotch;
        m_rest -= notches * kNotch;
        return notches;
    }

private:
    int m_rest = 0;
};

}  // namespace tavora
