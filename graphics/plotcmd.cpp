// window-free: the framing of the graph command file.
#include "plotcmd.h"

#include "plotstate.h"

// Assembles a run's command text: replay(i) must set the shared selection state before the switch
// on gtype picks a writer, and observe comes last because its lines follow the graph and its table
// takes totals from shared state.
void PlotWriteGraph(GraphFile &f)
{
    switch (gtype) {
    case 1: hydrograph(f); break;
    case 2: pollotograph(f); break;
    case 3: loadograph(f); break;
    case 4: flowvolume(f); break;
    case 5: loading(f); break;
    case 6: landuse(f); break;
    default: break;
    }
}

std::string PlotCommandText(int nsel, const std::string &toptitle, const std::function<void(int)> &replay,
                            int *graphs)
{
    int drawn = 0;
    GraphFile f;
    if (calibrate) {
        f.Line("OPTION OBSERVE");
        f.Line("TOPTITLE %s", toptitle.c_str());
    } else {
        f.Line("OPTION MULTIVIEW");
    }
    f.Line("TOTVIEW %d", nsel);
    for (int i = 0; i < nsel; i++) {
        replay(i);
        // A writer whose sets all failed appends nothing.
        size_t before = f.text.size();
        PlotWriteGraph(f);
        if (f.text.size() > before)
            drawn++;
    }
    // The observed values are compared with a graph that is there.
    if (calibrate && drawn > 0)
        observe(f);
    if (graphs)
        *graphs = drawn;
    return f.text;
}
