#pragma once
// A line a listing builds from several reads goes to standard output in one
// piece: a read that ends the listing part-way through it leaves no broken
// line; the line is not printed, and the rows before it stand.
#include <iostream>
#include <sstream>
#include <streambuf>

class WholeLine {
public:
    WholeLine() : out(std::cout.rdbuf(held.rdbuf())) {}
    ~WholeLine()
    {
        std::cout.rdbuf(out);
        if (std::uncaught_exceptions() == pending) std::cout << held.str() << std::flush;
    }
    WholeLine(const WholeLine&) = delete;
    WholeLine& operator=(const WholeLine&) = delete;

private:
    std::ostringstream held;
    std::streambuf* out;
    int pending = std::uncaught_exceptions();
};
