#pragma once
// Max and Min on 64-bit floats.
class Mathf_Extended
{
public:
    /// a if a >= b, else b.
    static double Max(double a, double b) { return a >= b ? a : b; }
    /// a if a <= b, else b.
    static double Min(double a, double b) { return a <= b ? a : b; }
};
