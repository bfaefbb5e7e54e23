// Writes a starting corpus for results_a_fuzz into the folder given as the only argument
// (ResultsSeeds.h).

#include "ResultsSeeds.h"

int main(int argc, char** argv) {
    return fuzzresults::writeSeeds(argc, argv);
}
