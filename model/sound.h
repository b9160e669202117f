#pragma once

// The program's short sounds, and how the rest of the program asks for them.
namespace tavora {

// The built-in sounds: a piece landing on the grid, a solved board, and two
// that nothing plays (kept with the built-in resources).
enum class SoundId { Upadl, Runda, Koniec, Zle };

// Plays the program's short sounds without waiting for them.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(SoundId sound) = 0;
};

// For a program run without sound.
class SilentSound : public Sound {
public:
    void play(SoundId) override {}
};

}  // namespace tavora
