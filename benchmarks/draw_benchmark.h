#pragma once

/// Medians in milliseconds, over the same pictures.
struct TestLevelFigures {
    double picture;
    double floor;  ///< Drawn straight after each picture.
};

/// "testlevel" after five seconds of play, drawn over and over.
TestLevelFigures drawTestLevel();
