// The graph command file "plotview.tmp" of a run: the framing lines around
// the graph writers' blocks, one block per selection drawn.
//
// Window-free: the selections are made current by the caller's replay.
#ifndef PLOTCMD_H
#define PLOTCMD_H

#include <functional>
#include <string>

#include "plotwrite.h"

#define PLOT_COMMAND_FILE "plotview.tmp"
#define PLOT_VIEWER "plotview.exe"
#define PLOT_MAX_SELECTIONS 4   // selections one run of the graphics build draws

// The graph of the selection state as it stands (plotstate.h): the writer of
// gtype appends its block; any other graph type writes nothing.
void PlotWriteGraph(GraphFile &f);

// The text of a run's command file: "OPTION MULTIVIEW" (or, calibrating,
// "OPTION OBSERVE" and "TOPTITLE <toptitle>"), "TOTVIEW <nsel>", then for each
// selection i (from 0) replay(i) and its graph, and after a calibration run's
// one graph the calibration lines.  graphs (when given) is set to the number
// of graphs that hold a set: 0 when every writer failed (or none was
// called), and then no calibration lines follow.
std::string PlotCommandText(int nsel, const std::string &toptitle, const std::function<void(int)> &replay,
                            int *graphs = nullptr);

#endif
