#pragma once

// The program's short sounds, and how the rest of the program asks for them.
namespace tavora {

// The built-in sounds, named for what happens when they play. The game plays
// the first two; the last two come with the built-in resources unplayed.
enum class SoundId { PieceLanded, BoardSolved, PackageFinished, Mistake };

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
