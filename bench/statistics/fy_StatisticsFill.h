#pragma once

// Ten years of daily water measurements of all 17 parameters in the tank titled "Bench"; every
// third day misses KH and pH, so that filling in has work to do.

inline constexpr int kDays = 3650;

inline const char *const kFillScript = R"(set term ^ ;
execute block as
declare variable tank integer;
declare variable d integer = 1;
begin
    select t.tank_id from tanks t where t.title_id_txt = 'Bench' into :tank;
    while (d <= %1) do
    begin
        -- Every third day misses KH and pH, so that filling in has work to do.
        insert into vw_water_measuring (tank_id, created, ph, gh, kh, nh3, t, cl, fe, co2, cu, no3, no2,
                                        po4, o2, sio2, redox, conductance)
        values (:tank, dateadd(day, -:d, current_date), iif(mod(:d, 3) = 0, null, 7.0 + mod(:d, 5) / 10.0),
                12, iif(mod(:d, 3) = 0, null, 6 + mod(:d, 4)), 0.01, 25.5, 0, 0.1, 20, 0, 10 + mod(:d, 7),
                0.05, 0.1, 8, 1, 300, 450);
        d = d + 1;
    end
end^
set term ; ^
commit;
)";
