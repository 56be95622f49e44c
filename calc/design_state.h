#pragma once
// The main window's working record. Units are SI whatever the form shows; power is in horsepower
// of 75 kgf*m/s. Fields marked "declared only" are part of the record but nothing uses them.

#include <cstdint>
#include <string>

struct DesignState {
    double scx = 0;          // chart origin x, px
    double scy = 0;          // chart origin y, px (the canvas's bottom edge is 300)
    double sck = 0;          // forward-speed scale, px per m/s
    double deltao = 0;       // declared only
    double delta1 = 0;       // declared only
    double delta2 = 0;       // declared only
    double Arunko = 0;       // fuselage frontal area, m2
    double rad = 0;          // declared only
    double a = 0;            // declared only
    double Dp = 0;           // fuselage drag of the current sweep step, N
    double Vd = 0;           // declared only
    double Fo = 0;           // declared only
    double Pmoot = 0;        // engine power after the power setting, hp
    double temp = 0;         // air temperature, deg C
    double W = 0;            // gross weight, kg
    int32_t b = 0;           // number of blades
    double R = 0;            // rotor radius, m
    double c = 0;            // blade chord, m
    double m = 0;            // blade weight, kg (only converted with its field)
    double thetao = 0;       // declared only
    double pitch = 0;        // declared only
    double nm = 0;           // declared only
    double alt = 0;          // altitude, m
    double ew = 0;           // declared only
    double cdho = 0;         // fuselage drag coefficient
    double wuse = 0;         // declared only
    double cdtail = 0;       // declared only
    double cdhf = 0;         // declared only
    double pi = 0;           // 3.142, the value of pi throughout the method
    double g = 0;            // 9.81 m/s2
    double roo = 0;          // sea-level air density, 1.225 kg/m3
    double ro = 0;           // declared only
    double F180 = 0;         // declared only
    double Po = 0;           // power available at altitude and temperature, hp
    std::string buffer;      // declared only
    std::string data;        // declared only
    double Merit = 0;        // declared only
    double cpl = 0;          // declared only
    double cpdo = 0;         // declared only
    double ax = 0;           // declared only
    double E = 0;            // declared only
    double Arunko1 = 0;      // declared only
    double Arunko2 = 0;      // declared only
    double Arunko3 = 0;      // declared only
    double Pt = 0;           // tail rotor's share of Po, hp
    double PrqOGE = 0;       // declared only
    double althoverOGE = 0;  // declared only
    double PrqIGE = 0;       // declared only
    double althoverIGE = 0;  // declared only
    double Merithover = 0;   // declared only
    double Proot = 0;        // power left for the main rotor, hp
    double Dload = 0;        // disk loading, kg/m2
    double Pload = 0;        // declared only
    double rateclimb = 0;    // the example's published rate of climb, m/s
    double maxspeed = 0;     // the example's published maximum speed, m/s
    double Cdo = 0;          // blade profile drag coefficient of the current sweep step
    int32_t n = 0;           // blink counter of the limit warning
    double VTip = 0;         // blade tip speed, m/s
    double omega = 0;        // rotor speed, rpm
};
