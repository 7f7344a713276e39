/*
 * Tanks, their equipment and the electricity they use.
 *
 * Tanks are written through vw_tanks; the equipment catalogues (filters, heater, lamp,
 * miscellaneous) are assigned to tanks with a count and the hours of operation per day; tank_power
 * holds, per tank and day, the consumption and the price that apply from that day on.
 *
 * Names that must be unique are unique without regard to case: unique indexes on upper(title).
 * Everything that belongs only to a tank goes with it (on delete cascade); a catalogue entry that a
 * tank still uses cannot be deleted (the foreign keys *_ENTRY refuse it).
 */

create sequence gen_tank_id;
create sequence gen_filter_id;
create sequence gen_heater_id;
create sequence gen_lamp_id;
create sequence gen_misc_id;
create sequence gen_manufacturer_id;

/* Fixed list of tank types; title_id is a program-text number. */
create table tank_type (
    tanktype_id smallint not null,
    title_id    integer not null,
    cmt_id      integer,
    constraint xpktank_type primary key (tanktype_id)
);

/*
 * Dimensions in whole centimetres. The volume (whole litres) is derived by the program from the
 * dimensions; it is 64 bits wide because the product of three large dimensions does not fit 32.
 */
create table tanks (
    tank_id        integer not null,
    tanktype_id    smallint default 1 not null,
    title_id_txt   varchar(255) not null,
    cmt_id_txt     varchar(255),
    tank_length    integer default 0 not null,
    tank_width     integer default 0 not null,
    tank_height    integer default 0 not null,
    volume         bigint default 0 not null,
    parent_tank_id integer,
    article_id     integer,
    constraint xpktanks primary key (tank_id),
    constraint tanks_tank_type foreign key (tanktype_id) references tank_type (tanktype_id),
    constraint tank_dimensions check (tank_length between 0 and 999999
                                      and tank_width between 0 and 999999
                                      and tank_height between 0 and 999999),
    constraint tank_volume check (volume >= 0)
);
create unique index unique_tank_name on tanks computed by (upper(title_id_txt));

/* Makers of equipment and the categories (1 filter, 2 heater, 3 lamp, 4 other device) they offer. */
create table manufacturer (
    manufacturer_id smallint not null,
    title           varchar(100) not null,
    constraint xpkmanufacturer primary key (manufacturer_id)
);
create unique index unique_manufacturer_name on manufacturer computed by (upper(title));

create table manufacturer_intersect (
    manufacturer_id smallint not null,
    cat_id          smallint not null,
    constraint xpkmanufacturer_intersect primary key (manufacturer_id, cat_id),
    constraint manufacturer_intersect_maker foreign key (manufacturer_id)
        references manufacturer (manufacturer_id) on delete cascade,
    constraint manufacturer_intersect_cat check (cat_id between 1 and 4)
);

/* Fixed list of filter kinds; title_id is a program-text number. */
create table filter_type (
    type_id  integer not null,
    title_id integer not null,
    cmt_id   integer,
    constraint xpkfilter_type primary key (type_id)
);

/*
 * The four catalogues. keystr identifies an entry across databases (the stock inventory finds
 * equipment by it); entries made by the keeper have none. power is in watts, tank_max_value the
 * largest tank (litres) an entry is meant for.
 */
create table filters (
    filter_id       integer not null,
    type_id         integer default 1 not null,
    title_id_txt    varchar(255) not null,
    cmt_id_txt      varchar(255),
    circulation     integer not null,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32),
    volume          decimal(18,2),
    power           decimal(18,2) not null,
    constraint xpkfilters primary key (filter_id),
    constraint filters_filter_type foreign key (type_id) references filter_type (type_id),
    constraint filters_manufacturer foreign key (manufacturer_id)
        references manufacturer (manufacturer_id) on delete set null
);
create unique index unique_filter_name on filters computed by (upper(title_id_txt));
create unique index unique_filter_key on filters (keystr);

create table heater (
    heater_id       integer not null,
    title_id_txt    varchar(255) not null,
    cmt_id_txt      varchar(255),
    power           decimal(18,2) not null,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32),
    constraint xpkheater primary key (heater_id),
    constraint heater_manufacturer foreign key (manufacturer_id)
        references manufacturer (manufacturer_id) on delete set null
);
create unique index unique_heater_name on heater computed by (upper(title_id_txt));
create unique index unique_heater_key on heater (keystr);

create table lamp (
    lamp_id         integer not null,
    title_id_txt    varchar(255) not null,
    cmt_id_txt      varchar(255),
    power           decimal(18,2) not null,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32),
    constraint xpklamp primary key (lamp_id),
    constraint lamp_manufacturer foreign key (manufacturer_id)
        references manufacturer (manufacturer_id) on delete set null
);
create unique index unique_lamp_name on lamp computed by (upper(title_id_txt));
create unique index unique_lamp_key on lamp (keystr);

create table miscellaneous (
    misc_id         integer not null,
    title_id_txt    varchar(255) not null,
    cmt_id_txt      varchar(255),
    power           decimal(18,2) not null,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32),
    constraint xpkmiscellaneous primary key (misc_id),
    constraint miscellaneous_manufacturer foreign key (manufacturer_id)
        references manufacturer (manufacturer_id) on delete set null
);
create unique index unique_misc_name on miscellaneous computed by (upper(title_id_txt));
create unique index unique_misc_key on miscellaneous (keystr);

/* Equipment of a tank: cnt identical units, each running hours per day (null: all day). */
create table tank_filters (
    tank_id   integer not null,
    filter_id integer not null,
    cnt       smallint default 1 not null,
    hours     decimal(9,2),
    constraint xpktank_filters primary key (tank_id, filter_id),
    constraint tank_filters_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tank_filters_entry foreign key (filter_id) references filters (filter_id),
    constraint tank_filters_usage check (cnt >= 1 and (hours is null or hours between 0 and 24))
);

create table tank_heater (
    heater_id integer not null,
    tank_id   integer not null,
    cnt       smallint default 1 not null,
    hours     decimal(9,2),
    constraint xpktank_heater primary key (tank_id, heater_id),
    constraint tank_heater_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tank_heater_entry foreign key (heater_id) references heater (heater_id),
    constraint tank_heater_usage check (cnt >= 1 and (hours is null or hours between 0 and 24))
);

create table tank_lamps (
    tank_id integer not null,
    lamp_id integer not null,
    cnt     smallint default 1 not null,
    hours   decimal(9,2),
    constraint xpktank_lamps primary key (tank_id, lamp_id),
    constraint tank_lamps_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tank_lamps_entry foreign key (lamp_id) references lamp (lamp_id),
    constraint tank_lamps_usage check (cnt >= 1 and (hours is null or hours between 0 and 24))
);

create table tank_misc (
    misc_id integer not null,
    tank_id integer not null,
    cnt     smallint default 1 not null,
    hours   decimal(9,2),
    constraint xpktank_misc primary key (tank_id, misc_id),
    constraint tank_misc_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tank_misc_entry foreign key (misc_id) references miscellaneous (misc_id),
    constraint tank_misc_usage check (cnt >= 1 and (hours is null or hours between 0 and 24))
);

/*
 * Electricity: one entry per tank and day. An entry says that from its day on the tank uses kwh
 * per day at cost cents per kWh, until the next entry of the tank.
 */
create table tank_power (
    tank_id integer not null,
    created date not null,
    kwh     decimal(18,3) not null,
    cost    decimal(18,2),
    constraint xpktank_power primary key (tank_id, created),
    constraint tank_power_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint tank_power_values check (kwh >= 0 and (cost is null or cost >= 0))
);

/* The price per kWh in cents that the program handed over last (one row). */
create table power_cost (
    power_cost_id smallint default 1 not null,
    cost          decimal(18,2) not null,
    constraint xpkpower_cost primary key (power_cost_id),
    constraint power_cost_single check (power_cost_id = 1),
    constraint power_cost_value check (cost >= 0)
);
commit;

/* Every write of a tank goes through this view; an insert with a null tank_id gets the next id. */
create view vw_tanks (tank_id, tanktype_id, title_id_txt, cmt_id_txt, tank_length, tank_width,
                      tank_height, volume) as
select t.tank_id, t.tanktype_id, t.title_id_txt, t.cmt_id_txt, t.tank_length, t.tank_width,
       t.tank_height, t.volume
  from tanks t;
commit;

set term ^ ;

create trigger tanks_bi for tanks
active before insert position 0
as
begin
    if (new.tank_id is null) then
        new.tank_id = gen_id(gen_tank_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

/* The article belongs only to its tank. */
create trigger tanks_ad for tanks
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

/* A view with triggers of its own is not updated automatically: these triggers are its writes. */
create trigger vw_tanks_bi for vw_tanks
active before insert position 0
as
begin
    if (new.tank_id is null) then
        new.tank_id = gen_id(gen_tank_id, 1);
    insert into tanks (tank_id, tanktype_id, title_id_txt, cmt_id_txt, tank_length, tank_width,
                       tank_height, volume)
    values (new.tank_id, coalesce(new.tanktype_id, 1), new.title_id_txt, new.cmt_id_txt,
            coalesce(new.tank_length, 0), coalesce(new.tank_width, 0), coalesce(new.tank_height, 0),
            coalesce(new.volume, 0));
end^

create trigger vw_tanks_bu for vw_tanks
active before update position 0
as
begin
    update tanks t
       set t.tanktype_id = new.tanktype_id,
           t.title_id_txt = new.title_id_txt,
           t.cmt_id_txt = new.cmt_id_txt,
           t.tank_length = new.tank_length,
           t.tank_width = new.tank_width,
           t.tank_height = new.tank_height,
           t.volume = new.volume
     where t.tank_id = old.tank_id;
end^

create trigger vw_tanks_bd for vw_tanks
active before delete position 0
as
begin
    delete from tanks t where t.tank_id = old.tank_id;
end^

create trigger filters_bi for filters
active before insert position 0
as
begin
    if (new.filter_id is null) then
        new.filter_id = gen_id(gen_filter_id, 1);
end^

create trigger heater_bi for heater
active before insert position 0
as
begin
    if (new.heater_id is null) then
        new.heater_id = gen_id(gen_heater_id, 1);
end^

create trigger lamp_bi for lamp
active before insert position 0
as
begin
    if (new.lamp_id is null) then
        new.lamp_id = gen_id(gen_lamp_id, 1);
end^

create trigger miscellaneous_bi for miscellaneous
active before insert position 0
as
begin
    if (new.misc_id is null) then
        new.misc_id = gen_id(gen_misc_id, 1);
end^

create trigger manufacturer_bi for manufacturer
active before insert position 0
as
begin
    if (new.manufacturer_id is null) then
        new.manufacturer_id = gen_id(gen_manufacturer_id, 1);
end^

/* The tank record of the whole program: every tank (null) or one, ordered by title. */
create procedure sp_gettanks (in_tank_id integer)
returns (
    tank_id        integer,
    title_id_txt   varchar(255),
    tanktype_id    smallint,
    cmt_id_txt     varchar(255),
    tank_length    integer,
    tank_width     integer,
    tank_height    integer,
    volume         bigint,
    parent_tank_id integer,
    article_id     integer)
as
begin
    if (in_tank_id is null) then
        for select t.tank_id, t.title_id_txt, t.tanktype_id, t.cmt_id_txt, t.tank_length,
                   t.tank_width, t.tank_height, t.volume, t.parent_tank_id, t.article_id
              from tanks t
             order by upper(t.title_id_txt), t.tank_id
              into :tank_id, :title_id_txt, :tanktype_id, :cmt_id_txt, :tank_length,
                   :tank_width, :tank_height, :volume, :parent_tank_id, :article_id
        do
            suspend;
    else
        for select t.tank_id, t.title_id_txt, t.tanktype_id, t.cmt_id_txt, t.tank_length,
                   t.tank_width, t.tank_height, t.volume, t.parent_tank_id, t.article_id
              from tanks t
             where t.tank_id = :in_tank_id
              into :tank_id, :title_id_txt, :tanktype_id, :cmt_id_txt, :tank_length,
                   :tank_width, :tank_height, :volume, :parent_tank_id, :article_id
        do
            suspend;
end^

/*
 * Writes of the catalogue grids. They apply the rules of every catalogue write: a manufacturer of
 * 0 is none, a key of blanks is no key (any other key is kept as typed).
 */
create procedure sp_newfilter (
    type_id         integer,
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    volume          decimal(18,2),
    power           decimal(18,2),
    circulation     integer,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
returns (filter_id integer)
as
begin
    filter_id = gen_id(gen_filter_id, 1);
    insert into filters (filter_id, type_id, title_id_txt, cmt_id_txt, volume, power, circulation,
                         manufacturer_id, tank_max_value, keystr)
    values (:filter_id, coalesce(:type_id, 1), :title_id_txt, :cmt_id_txt, :volume, :power,
            :circulation, nullif(:manufacturer_id, 0), :tank_max_value,
            iif(trim(coalesce(:keystr, '')) = '', null, :keystr));
end^

create procedure sp_updatefilter (
    filter_id       integer,
    type_id         integer,
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    volume          decimal(18,2),
    power           decimal(18,2),
    circulation     integer,
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
as
begin
    update filters f
       set f.type_id = coalesce(:type_id, 1),
           f.title_id_txt = :title_id_txt,
           f.cmt_id_txt = :cmt_id_txt,
           f.volume = :volume,
           f.power = :power,
           f.circulation = :circulation,
           f.manufacturer_id = nullif(:manufacturer_id, 0),
           f.tank_max_value = :tank_max_value,
           f.keystr = iif(trim(coalesce(:keystr, '')) = '', null, :keystr)
     where f.filter_id = :filter_id;
end^

create procedure sp_deletefilter (filter_id integer)
as
begin
    delete from filters f where f.filter_id = :filter_id;
end^

create procedure sp_newheater (
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
returns (heater_id integer)
as
begin
    heater_id = gen_id(gen_heater_id, 1);
    insert into heater (heater_id, title_id_txt, cmt_id_txt, power, manufacturer_id,
                        tank_max_value, keystr)
    values (:heater_id, :title_id_txt, :cmt_id_txt, :power, nullif(:manufacturer_id, 0),
            :tank_max_value, iif(trim(coalesce(:keystr, '')) = '', null, :keystr));
end^

create procedure sp_updateheater (
    heater_id       integer,
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
as
begin
    update heater h
       set h.title_id_txt = :title_id_txt,
           h.cmt_id_txt = :cmt_id_txt,
           h.power = :power,
           h.manufacturer_id = nullif(:manufacturer_id, 0),
           h.tank_max_value = :tank_max_value,
           h.keystr = iif(trim(coalesce(:keystr, '')) = '', null, :keystr)
     where h.heater_id = :heater_id;
end^

create procedure sp_deleteheater (heater_id integer)
as
begin
    delete from heater h where h.heater_id = :heater_id;
end^

create procedure sp_newlamp (
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
returns (lamp_id integer)
as
begin
    lamp_id = gen_id(gen_lamp_id, 1);
    insert into lamp (lamp_id, title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value,
                      keystr)
    values (:lamp_id, :title_id_txt, :cmt_id_txt, :power, nullif(:manufacturer_id, 0),
            :tank_max_value, iif(trim(coalesce(:keystr, '')) = '', null, :keystr));
end^

create procedure sp_updatelamp (
    lamp_id         integer,
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
as
begin
    update lamp l
       set l.title_id_txt = :title_id_txt,
           l.cmt_id_txt = :cmt_id_txt,
           l.power = :power,
           l.manufacturer_id = nullif(:manufacturer_id, 0),
           l.tank_max_value = :tank_max_value,
           l.keystr = iif(trim(coalesce(:keystr, '')) = '', null, :keystr)
     where l.lamp_id = :lamp_id;
end^

create procedure sp_deletelamp (lamp_id integer)
as
begin
    delete from lamp l where l.lamp_id = :lamp_id;
end^

create procedure sp_newmisc (
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
returns (misc_id integer)
as
begin
    misc_id = gen_id(gen_misc_id, 1);
    insert into miscellaneous (misc_id, title_id_txt, cmt_id_txt, power, manufacturer_id,
                               tank_max_value, keystr)
    values (:misc_id, :title_id_txt, :cmt_id_txt, :power, nullif(:manufacturer_id, 0),
            :tank_max_value, iif(trim(coalesce(:keystr, '')) = '', null, :keystr));
end^

create procedure sp_updatemisc (
    misc_id         integer,
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(255),
    power           decimal(18,2),
    manufacturer_id smallint,
    tank_max_value  integer,
    keystr          varchar(32))
as
begin
    update miscellaneous m
       set m.title_id_txt = :title_id_txt,
           m.cmt_id_txt = :cmt_id_txt,
           m.power = :power,
           m.manufacturer_id = nullif(:manufacturer_id, 0),
           m.tank_max_value = :tank_max_value,
           m.keystr = iif(trim(coalesce(:keystr, '')) = '', null, :keystr)
     where m.misc_id = :misc_id;
end^

create procedure sp_deletemisc (misc_id integer)
as
begin
    delete from miscellaneous m where m.misc_id = :misc_id;
end^

/* Hands the current price (cents per kWh) to the database; ok is 0 when nothing was stored. */
create procedure sp_setpowercost (cost decimal(18,2))
returns (ok integer)
as
begin
    ok = 0;
    if (cost is not null and cost >= 0) then
    begin
        update or insert into power_cost (power_cost_id, cost)
        values (1, :cost)
        matching (power_cost_id);
        ok = 1;
    end
end^

/*
 * The consumption per day of a tank's equipment as assigned now: the sum of watts x count x hours
 * per day (24 when not given) / 1000. What the power dialog proposes and what a null kwh records.
 */
create procedure sp_gettankequipmentkwh (tank_id integer)
returns (kwh decimal(18,3))
as
begin
    select cast(coalesce(sum(e.power * e.cnt * coalesce(e.hours, 24)), 0) / 1000
                as decimal(18,3))
      from (select f.power, tf.cnt, tf.hours
              from tank_filters tf
              join filters f on f.filter_id = tf.filter_id
             where tf.tank_id = :tank_id
            union all
            select h.power, th.cnt, th.hours
              from tank_heater th
              join heater h on h.heater_id = th.heater_id
             where th.tank_id = :tank_id
            union all
            select l.power, tl.cnt, tl.hours
              from tank_lamps tl
              join lamp l on l.lamp_id = tl.lamp_id
             where tl.tank_id = :tank_id
            union all
            select m.power, tm.cnt, tm.hours
              from tank_misc tm
              join miscellaneous m on m.misc_id = tm.misc_id
             where tm.tank_id = :tank_id) e
      into :kwh;
end^

/*
 * Records the consumption of a tank from a day on, replacing an entry of that day. A null kwh is
 * the consumption of the tank's equipment (sp_gettankequipmentkwh). A null cost is the price
 * handed over last by sp_setpowercost.
 */
create procedure sp_updatetankkwh (
    tank_id integer,
    created date,
    cost    decimal(18,2),
    kwh     decimal(18,3))
as
begin
    if (kwh is null) then
        execute procedure sp_gettankequipmentkwh :tank_id returning_values :kwh;
    if (cost is null) then
        select pc.cost from power_cost pc where pc.power_cost_id = 1 into :cost;
    update or insert into tank_power (tank_id, created, kwh, cost)
    values (:tank_id, coalesce(:created, current_date), :kwh, :cost)
    matching (tank_id, created);
end^

/*
 * The consumption rows of a tank for a range; a null bound leaves that side open. The entries of
 * the tank inside the range come in the order of their days, and around them:
 *  - with a first day, a leading row on that day with the entry in force then, when an earlier
 *    entry is in force and none starts on that very day;
 *  - always, as the range's last row, a closing row on the range's last day with the entry in
 *    force on that day. The last day is to_date, or without one the later of today and the
 *    tank's last entry. The closing row is no entry of its own (it may share its day with an
 *    entry); it is left out when no entry is in force on the last day or the range is empty.
 * Charts thus draw the step function across the whole range.
 */
create procedure sp_internaltankrangekwh (
    tank_id   integer,
    from_date date,
    to_date   date)
returns (
    kwh     decimal(18,3),
    created date,
    cost    decimal(18,2))
as
declare variable last_day date;
begin
    last_day = to_date;
    if (last_day is null) then
    begin
        select max(p.created) from tank_power p where p.tank_id = :tank_id into :last_day;
        last_day = maxvalue(coalesce(last_day, current_date), current_date);
    end

    if (from_date is not null and from_date <= last_day
        and not exists (select 1 from tank_power p
                         where p.tank_id = :tank_id and p.created = :from_date)) then
    begin
        kwh = null;
        cost = null;
        select first 1 p.kwh, p.cost
          from tank_power p
         where p.tank_id = :tank_id and p.created < :from_date
         order by p.created desc
          into :kwh, :cost;
        if (kwh is not null) then
        begin
            created = from_date;
            suspend;
        end
    end

    for select p.kwh, p.created, p.cost
          from tank_power p
         where p.tank_id = :tank_id
           and p.created >= coalesce(:from_date, p.created)
           and p.created <= :last_day
         order by p.created
          into :kwh, :created, :cost
    do
        suspend;

    if (from_date is null or from_date <= last_day) then
    begin
        kwh = null;
        cost = null;
        select first 1 p.kwh, p.cost
          from tank_power p
         where p.tank_id = :tank_id and p.created <= :last_day
         order by p.created desc
          into :kwh, :cost;
        if (kwh is not null) then
        begin
            created = last_day;
            suspend;
        end
    end
end^

/*
 * Totals of a range (the same range and last day as sp_internaltankrangekwh): every day of the
 * range counts with the entry in force that day, so kwh is the sum of the daily consumption and
 * cost the sum of daily consumption x price, in cents. Days before the tank's first entry count 0.
 */
create procedure sp_gettankkwhcost (
    tank_id   integer,
    from_date date,
    to_date   date)
returns (
    kwh  decimal(18,3),
    cost decimal(18,2))
as
declare variable last_day date;
declare variable day_from date;
declare variable next_day date;
declare variable prev_day date;
declare variable prev_kwh decimal(18,3);
declare variable prev_cost decimal(18,2);
declare variable cur_kwh decimal(18,3);
declare variable cur_cost decimal(18,2);
declare variable days integer;
declare variable sum_kwh decimal(18,3);
declare variable sum_cost decimal(18,5);
begin
    last_day = to_date;
    if (last_day is null) then
    begin
        select max(p.created) from tank_power p where p.tank_id = :tank_id into :last_day;
        last_day = maxvalue(coalesce(last_day, current_date), current_date);
    end
    sum_kwh = 0;
    sum_cost = 0;
    prev_day = null;
    /* Each entry lasts until the day before the next one; the last one until the last day. */
    for select x.created, x.kwh, x.cost
          from (select p.created, p.kwh, p.cost
                  from tank_power p
                 where p.tank_id = :tank_id and p.created <= :last_day
                union all
                select dateadd(1 day to :last_day), null, null
                  from rdb$database) x
         order by x.created
          into :next_day, :cur_kwh, :cur_cost
    do
    begin
        if (prev_day is not null) then
        begin
            day_from = maxvalue(prev_day, coalesce(from_date, prev_day));
            days = next_day - day_from;
            if (days > 0) then
            begin
                sum_kwh = sum_kwh + prev_kwh * days;
                sum_cost = sum_cost + prev_kwh * coalesce(prev_cost, 0) * days;
            end
        end
        prev_day = next_day;
        prev_kwh = cur_kwh;
        prev_cost = cur_cost;
    end
    kwh = sum_kwh;
    cost = cast(sum_cost as decimal(18,2));
end^

set term ; ^
commit;
