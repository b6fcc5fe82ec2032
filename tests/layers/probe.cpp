// Compiled in a layer library's place with one header of the tree (MATCHDAY_PROBE_HEADER): the
// layers check expects it to compile when the header is in the layer or below it, and to fail when
// the header lies above the layer or in another feature.
#include MATCHDAY_PROBE_HEADER
