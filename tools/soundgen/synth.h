#pragma once

#include <vector>

// The four sounds of the game, synthesised from decaying partials and a
// little noise. Each comes out peak-normalised to a quiet, even level.
namespace tavora::soundgen {

std::vector<float> pieceLanded();  // UPADL: a soft wooden click
std::vector<float> boardSolved();  // RUNDA: a short, pleasant two-note chime
std::vector<float> packageDone();  // KONIEC: a short, bright rising arpeggio
std::vector<float> errorBuzz();    // ZLE: a soft, low buzz

}  // namespace tavora::soundgen
