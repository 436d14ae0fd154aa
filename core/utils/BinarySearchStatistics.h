#pragma once

namespace Halvo::Core::BinarySearch {

// What the last query of a BinarySearchFloat cost.
struct BinarySearchStatistics {
    int entriesIterations = 0; // entries returned
    int nodesIterations = 0;   // nodes visited, including those rejected by the range test

    void ReportNodeIteration() { ++nodesIterations; }
    void ReportEntryIteration() { ++entriesIterations; }
    void Clear() { entriesIterations = nodesIterations = 0; }
};

} // namespace Halvo::Core::BinarySearch
