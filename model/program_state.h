#pragma once

#include <QPoint>
#include <QString>
#include <random>

#include "data/history_record.h"
#include "data/package_info.h"
#include "data/player_record.h"
#include "data/settings.h"
#include "data/statistics_record.h"
#include "model/appearance_state.h"
#include "model/play_state.h"

namespace tavora {

// How the piece windows are being handled by the mouse.
struct PieceInteraction {
    bool dragging = false;
    QPoint lastCursor;
    GridPoint snapCell;
    bool aidMode = false;
    bool aidArmed = false;
    bool arrangingPieces = false;
};

// Everything the program keeps for the whole run, in one place. It is made in
// main() and handed by reference to whoever needs it; a test makes its own.
struct ProgramState {
    PlayState game;
    PieceInteraction interaction;
    Folders folders;
    Settings settings;
    PackageList packages;
    PlayersList players;
    StatisticsList statistics;
    HistoryList history;
    // The skin and piece-set lists and the rows in use.
    AppearanceState appearance;
    QString shortDateFormat;  // the system's short date format, read once at start
    std::mt19937 random{std::random_device{}()};
};

}  // namespace tavora
