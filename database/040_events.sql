/*
 * The diary: events of a tank with their types and the details of each kind.
 *
 * Types 1-7 are the program's own (titles are program-text numbers); the keeper's own types get
 * ids from 5001 on. An event's date is a date without a time of day. Everything of an event goes
 * with it, and events go with their tank; a filter named by a cleaning cannot be deleted
 * (FILTER_EVENT_FILTER_CLEANING). Every event has an article row of its own.
 */

/* Stock events (types 1 and 2) are written and removed with their stock version only. */
create exception excstockeventfixed 'A stock event is changed only with its stock change.';
create exception excfuturedate 'The date lies in the future.';
create exception excmastereventtype 'The program''s own event types cannot be changed or deleted.';

create sequence gen_event_id;
/* The keeper's types share the id range with the program's: the first id issued is 5001. */
create sequence gen_event_type_id;
alter sequence gen_event_type_id restart with 5000;
commit;

create table event_type (
    type_id      integer not null,
    title_id_txt varchar(255) not null,
    cmt_id_txt   varchar(255),
    img_id       integer default 0 not null,
    constraint xpkevent_type primary key (type_id),
    constraint event_type_title check (trim(title_id_txt) <> '')
);
create unique index xak1event_type on event_type computed by (upper(trim(title_id_txt)));

create table events (
    event_id      integer not null,
    tank_id       integer not null,
    event_type_id integer not null,
    title         varchar(255),
    comment       varchar(255),
    created       date not null,
    article_id    integer,
    constraint xpkevents primary key (event_id),
    constraint events_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint events_event_type foreign key (event_type_id) references event_type (type_id)
);
create index events_tank_created on events (tank_id, created);
create index events_tank_type on events (tank_id, event_type_id);
/* The diary's layers list the newest first: these let them stop after the rows they show. */
create descending index events_tank_day_desc on events (tank_id, created, event_id);
create descending index events_tank_type_desc on events (tank_id, event_type_id, created, event_id);

/*
 * The number of a tank's events per day, per type and of its days and types, kept exact by the
 * triggers on events so that the diary's first layer reads only the rows it shows, however long the
 * diary is. A day or type without events has no row; a tank without events neither.
 */
create table event_day_count (
    tank_id integer not null,
    created date not null,
    cnt     integer not null,
    constraint xpkevent_day_count primary key (tank_id, created),
    constraint event_day_count_tank foreign key (tank_id) references tanks (tank_id) on delete cascade
);
create descending index event_day_count_desc on event_day_count (tank_id, created);

create table event_type_count (
    tank_id integer not null,
    type_id integer not null,
    cnt     integer not null,
    constraint xpkevent_type_count primary key (tank_id, type_id),
    constraint event_type_count_tank foreign key (tank_id) references tanks (tank_id) on delete cascade
);

create table event_tank_count (
    tank_id    integer not null,
    day_count  integer not null,
    type_count integer not null,
    constraint xpkevent_tank_count primary key (tank_id),
    constraint event_tank_count_tank foreign key (tank_id) references tanks (tank_id) on delete cascade
);

create table event_disease_outbreak (
    event_id integer not null,
    name     varchar(255) not null,
    constraint xpkevent_disease_outbreak primary key (event_id),
    constraint disease_outbreak_event foreign key (event_id) references events (event_id) on delete cascade
);

/* The filter stays while a cleaning names it: no cascade. */
create table event_filter_cleaning (
    event_id  integer not null,
    filter_id integer not null,
    constraint xpkevent_filter_cleaning primary key (event_id),
    constraint filter_cleaning_event foreign key (event_id) references events (event_id) on delete cascade,
    constraint filter_event_filter_cleaning foreign key (filter_id) references filters (filter_id)
);

create table event_water_changed (
    event_id integer not null,
    volume   integer not null,
    constraint xpkevent_water_changed primary key (event_id),
    constraint water_changed_event foreign key (event_id) references events (event_id) on delete cascade,
    constraint water_changed_volume check (volume > 0)
);

create table event_water_additions (
    event_id integer not null,
    name     varchar(255) not null,
    constraint xpkevent_water_additions primary key (event_id),
    constraint water_additions_event foreign key (event_id) references events (event_id) on delete cascade
);

/*
 * What the search reads of an event: its title, comment, caption and (the keeper's types) type title,
 * joined and in the forms of species_search, the upper-cased one apart from the others. Kept by the
 * triggers of the tables the caption is read from, so that a search of ten years of diary compares
 * one narrow column per event and calls no procedure.
 */
create table event_search (
    event_id  integer not null,
    tank_id   integer not null,
    created   date not null,
    txt_upper varchar(1024),
    constraint xpkevent_search primary key (event_id)
);

create table event_search_forms (
    event_id    integer not null,
    txt         varchar(1024),
    words       varchar(1032),
    words_upper varchar(1032),
    constraint xpkevent_search_forms primary key (event_id)
);
/* The search lists the newest first and stops nowhere: it walks this index, never sorts. */
create descending index event_search_tank_day on event_search (tank_id, created, event_id);

/*
 * The upper-cased search texts of one day of a tank joined into one, so that a search passes over a
 * day that cannot hold a hit without reading its events: a tank's ten years are a tenth as many rows.
 * It only narrows the search; the events of a day it lets through are compared one by one, so a row
 * that still holds the text of an event gone or moved costs time, never a hit. Null where the texts
 * are too long to join: such a day is always looked into.
 */
create table event_search_day (
    tank_id   integer not null,
    created   date not null,
    txt_upper varchar(8000),
    constraint xpkevent_search_day primary key (tank_id, created)
);
create descending index event_search_day_desc on event_search_day (tank_id, created);

/* A keeper's own event: the type and the title of the event row say everything; this row marks it. */
create table event_user (
    event_id integer not null,
    constraint xpkevent_user primary key (event_id),
    constraint event_user_event foreign key (event_id) references events (event_id) on delete cascade
);

/* The values of a water measurement; their units are those of the water statistics. */
create table event_water_measuring (
    event_id    integer not null,
    water_id    integer not null,
    ph          decimal(9,2),
    gh          integer,
    kh          integer,
    nh3         decimal(9,2),
    t           decimal(9,2),
    cl          decimal(9,2),
    fe          decimal(9,2),
    co2         decimal(9,2),
    cu          decimal(9,2),
    no3         decimal(9,2),
    no2         decimal(9,2),
    po4         decimal(9,2),
    o2          decimal(9,2),
    sio2        decimal(9,2),
    redox       decimal(9,2),
    conductance decimal(9,2),
    constraint xpkevent_water_measuring primary key (event_id),
    constraint water_measuring_event foreign key (event_id) references events (event_id) on delete cascade
);
create unique index xak1event_water_measuring on event_water_measuring (water_id);
commit;

create view vw_event_type (type_id, title_id_txt, cmt_id_txt, img_id) as
select t.type_id, t.title_id_txt, t.cmt_id_txt, t.img_id
  from event_type t;

create view vw_events (event_id, tank_id, event_type_id, title, comment, created, article_id, img_id,
                       event_type_title) as
select e.event_id, e.tank_id, e.event_type_id, e.title, e.comment, e.created, e.article_id, t.img_id,
       t.title_id_txt
  from events e join event_type t on t.type_id = e.event_type_id;

create view vw_filter_cleaning (event_id, tank_id, event_type_id, title, comment, created, article_id,
                                filter_id, filter_title) as
select e.event_id, e.tank_id, e.event_type_id, e.title, e.comment, e.created, e.article_id, c.filter_id,
       f.title_id_txt
  from events e join event_filter_cleaning c on c.event_id = e.event_id
                join filters f on f.filter_id = c.filter_id;

create view vw_water_measuring (event_id, tank_id, water_id, title, comment, created, ph, gh, kh, nh3, t,
                                cl, fe, co2, cu, no3, no2, po4, o2, sio2, redox, conductance) as
select e.event_id, e.tank_id, w.water_id, e.title, e.comment, cast(e.created as timestamp), w.ph, w.gh,
       w.kh, w.nh3, w.t, w.cl, w.fe, w.co2, w.cu, w.no3, w.no2, w.po4, w.o2, w.sio2, w.redox,
       w.conductance
  from events e join event_water_measuring w on w.event_id = e.event_id;
commit;

set term ^ ;

create trigger event_type_bi for event_type
active before insert position 0
as
begin
    if (new.type_id is null) then
        new.type_id = gen_id(gen_event_type_id, 1);
    new.title_id_txt = trim(new.title_id_txt);
    if (new.img_id is null) then
        new.img_id = 0;
end^

create trigger event_type_bu for event_type
active before update position 0
as
begin
    if (old.type_id < 5000 and new.title_id_txt is distinct from old.title_id_txt) then
        exception excmastereventtype;
    new.type_id = old.type_id;
    new.title_id_txt = trim(new.title_id_txt);
end^

create trigger event_type_bd for event_type
active before delete position 0
as
begin
    if (old.type_id < 5000) then
        exception excmastereventtype;
end^

create trigger vw_event_type_bi for vw_event_type
active before insert position 0
as
begin
    insert into event_type (type_id, title_id_txt, cmt_id_txt, img_id)
    values (new.type_id, new.title_id_txt, new.cmt_id_txt, coalesce(new.img_id, 0));
end^

create trigger vw_event_type_bu for vw_event_type
active before update position 0
as
begin
    update event_type t
       set t.title_id_txt = new.title_id_txt,
           t.cmt_id_txt = new.cmt_id_txt,
           t.img_id = coalesce(new.img_id, 0)
     where t.type_id = old.type_id;
end^

create trigger vw_event_type_bd for vw_event_type
active before delete position 0
as
begin
    delete from event_type t where t.type_id = old.type_id;
end^

create trigger events_bi for events
active before insert position 0
as
begin
    if (new.event_id is null) then
        new.event_id = gen_id(gen_event_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

/* The article belongs only to its event. */
create trigger events_ad for events
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

/*
 * Adds delta (1 or -1) to the counts of a tank's day and type; a null date or type leaves that count
 * alone. A count that is missing while it is lowered belongs to a tank whose rows are being deleted
 * with it: nothing is left to correct.
 */
create procedure sp_counteventrows (tank_id integer, created date, type_id integer, delta integer)
as
declare variable days integer = 0;
declare variable types integer = 0;
begin
    if (created is not null) then
    begin
        update event_day_count c set c.cnt = c.cnt + :delta
         where c.tank_id = :tank_id and c.created = :created;
        if (row_count = 0 and delta > 0) then
        begin
            insert into event_day_count (tank_id, created, cnt) values (:tank_id, :created, :delta);
            days = 1;
        end
        else if (delta < 0) then
        begin
            delete from event_day_count c where c.tank_id = :tank_id and c.created = :created and c.cnt <= 0;
            if (row_count > 0) then
                days = -1;
        end
    end
    if (type_id is not null) then
    begin
        update event_type_count c set c.cnt = c.cnt + :delta
         where c.tank_id = :tank_id and c.type_id = :type_id;
        if (row_count = 0 and delta > 0) then
        begin
            insert into event_type_count (tank_id, type_id, cnt) values (:tank_id, :type_id, :delta);
            types = 1;
        end
        else if (delta < 0) then
        begin
            delete from event_type_count c where c.tank_id = :tank_id and c.type_id = :type_id and c.cnt <= 0;
            if (row_count > 0) then
                types = -1;
        end
    end
    if (days <> 0 or types <> 0) then
    begin
        update event_tank_count c
           set c.day_count = c.day_count + :days,
               c.type_count = c.type_count + :types
         where c.tank_id = :tank_id;
        if (row_count = 0 and days > 0) then
            insert into event_tank_count (tank_id, day_count, type_count) values (:tank_id, :days, :types);
        else if (days < 0) then
            delete from event_tank_count c where c.tank_id = :tank_id and c.day_count <= 0;
    end
end^

/* The database import counts the diaries it brings once, when all their events are in. */
create trigger events_count_ai for events
active after insert position 10
as
begin
    if (rdb$get_context('USER_TRANSACTION', 'ImportCountsLater') is null) then
        execute procedure sp_counteventrows(new.tank_id, new.created, new.event_type_id, 1);
end^

create trigger events_count_ad for events
active after delete position 10
as
begin
    execute procedure sp_counteventrows(old.tank_id, old.created, old.event_type_id, -1);
end^

/* The new place is counted first: a day or type that keeps events is not removed and made again. */
create trigger events_count_au for events
active after update position 10
as
declare variable moved smallint;
begin
    moved = iif(new.tank_id is distinct from old.tank_id, 1, 0);
    if (moved = 1 or new.created is distinct from old.created
        or new.event_type_id is distinct from old.event_type_id) then
    begin
        execute procedure sp_counteventrows(new.tank_id,
                                            iif(moved = 1 or new.created <> old.created, new.created, null),
                                            iif(moved = 1 or new.event_type_id <> old.event_type_id,
                                                new.event_type_id, null),
                                            1);
        execute procedure sp_counteventrows(old.tank_id,
                                            iif(moved = 1 or new.created <> old.created, old.created, null),
                                            iif(moved = 1 or new.event_type_id <> old.event_type_id,
                                                old.event_type_id, null),
                                            -1);
    end
end^

/* A view with triggers of its own is not updated automatically: these triggers are its writes. */
create trigger vw_water_measuring_bi for vw_water_measuring
active before insert position 0
as
declare variable id integer;
begin
    /* Measurements are dated like every other event: never ahead of today. */
    if (cast(coalesce(new.created, current_timestamp) as date) > current_date) then
        exception excfuturedate;
    id = coalesce(new.event_id, gen_id(gen_event_id, 1));
    insert into events (event_id, tank_id, event_type_id, title, comment, created)
    values (:id, new.tank_id, 6, new.title, new.comment, cast(coalesce(new.created, current_timestamp) as date));
    insert into event_water_measuring (event_id, water_id, ph, gh, kh, nh3, t, cl, fe, co2, cu, no3, no2,
                                       po4, o2, sio2, redox, conductance)
    values (:id, coalesce(new.water_id, gen_id(gen_water_id, 1)), new.ph, new.gh, new.kh, new.nh3, new.t,
            new.cl, new.fe, new.co2, new.cu, new.no3, new.no2, new.po4, new.o2, new.sio2, new.redox,
            new.conductance);
end^

create trigger vw_water_measuring_bu for vw_water_measuring
active before update position 0
as
begin
    if (cast(coalesce(new.created, old.created) as date) > current_date) then
        exception excfuturedate;
    update events e
       set e.comment = new.comment,
           e.title = new.title,
           e.created = cast(coalesce(new.created, old.created) as date)
     where e.event_id = old.event_id;
    update event_water_measuring w
       set w.ph = new.ph, w.gh = new.gh, w.kh = new.kh, w.nh3 = new.nh3, w.t = new.t, w.cl = new.cl,
           w.fe = new.fe, w.co2 = new.co2, w.cu = new.cu, w.no3 = new.no3, w.no2 = new.no2,
           w.po4 = new.po4, w.o2 = new.o2, w.sio2 = new.sio2, w.redox = new.redox,
           w.conductance = new.conductance
     where w.event_id = old.event_id;
end^

create trigger vw_water_measuring_bd for vw_water_measuring
active before delete position 0
as
begin
    delete from events e where e.event_id = old.event_id;
end^

create procedure sp_newevent (type_id smallint, tank_id integer, title varchar(255), comment varchar(255),
                              created timestamp)
returns (event_id integer)
as
begin
    if (type_id in (1, 2)) then
        exception excstockeventfixed;
    if (cast(created as date) > current_date) then
        exception excfuturedate;
    event_id = gen_id(gen_event_id, 1);
    insert into events (event_id, tank_id, event_type_id, title, comment, created)
    values (:event_id, :tank_id, :type_id, :title, :comment, cast(:created as date));
    if (type_id >= 5000) then
        insert into event_user (event_id) values (:event_id);
end^

create procedure sp_updateevent (event_id integer, tank_id integer, created date, title varchar(255),
                                 comment varchar(255))
as
begin
    if (created > current_date) then
        exception excfuturedate;
    update events e
       set e.created = :created,
           e.title = :title,
           e.comment = :comment
     where e.event_id = :event_id
       and e.tank_id = :tank_id
       and e.event_type_id not in (1, 2);
end^

create procedure sp_deleteevent (tank_id integer, event_id integer)
as
begin
    if (exists (select 1 from events e
                 where e.event_id = :event_id and e.tank_id = :tank_id and e.event_type_id in (1, 2))) then
        exception excstockeventfixed;
    delete from events e where e.event_id = :event_id and e.tank_id = :tank_id;
end^

/* The caption of an event as the diary lists it under its type; stock events are captioned by the
   stock part, which replaces this body once its tables exist. */
create procedure sp_geteventcaption (event_id integer)
returns (caption varchar(255))
as
begin
    select first 1 coalesce(nullif(trim(e.title), ''), d.name, a.name, f.title_id_txt,
                            cast(c.volume as varchar(20)) || ' l', cast(e.created as varchar(10)))
      from events e left join event_disease_outbreak d on d.event_id = e.event_id
                    left join event_water_additions a on a.event_id = e.event_id
                    left join event_filter_cleaning fc on fc.event_id = e.event_id
                    left join filters f on f.filter_id = fc.filter_id
                    left join event_water_changed c on c.event_id = e.event_id
     where e.event_id = :event_id
      into :caption;
    suspend;
end^

/* What an event is, for the leaves of the diary: its own title, the disease, the additive, the
   cleaned filter or, for stock events, what the stock part names (the species); null when nothing
   says more than the type. A water change's litres come apart, so the program shows them as a
   number of its language. */
create procedure sp_geteventdetail (event_id integer)
returns (detail varchar(255), volume integer)
as
declare variable type_id integer;
declare variable created date;
begin
    detail = null;
    volume = null;
    select first 1 e.event_type_id, e.created,
                   coalesce(nullif(trim(e.title), ''), nullif(trim(d.name), ''), nullif(trim(a.name), ''),
                            f.title_id_txt),
                   c.volume
      from events e left join event_disease_outbreak d on d.event_id = e.event_id
                    left join event_water_additions a on a.event_id = e.event_id
                    left join event_filter_cleaning fc on fc.event_id = e.event_id
                    left join filters f on f.filter_id = fc.filter_id
                    left join event_water_changed c on c.event_id = e.event_id
     where e.event_id = :event_id
      into :type_id, :created, :detail, :volume;
    if (type_id in (1, 2)) then
    begin
        /* The caption's last resort is the date as text, which a leaf shows in its own style. */
        select c.caption from sp_geteventcaption(:event_id) c into :detail;
        if (detail = cast(created as varchar(10))) then
            detail = null;
    end
    suspend;
end^

/*
 * The layers of the diary tree. arrange_type 0 (by type): event_type_id 0 lists one group per type
 * the tank has events of, any other id that type's events. arrange_type 1 (by date): from_date null
 * lists one group per day, a date that day's events. Group rows have event_id 0. A group of a
 * program type carries its title's program-text number; a day group its date as text. Every row
 * carries ChildCount, and ROOT_CHILDCOUNT the number of rows of the root layer. Event rows also
 * carry their type's title (TYPE_TITLE) and what sp_geteventdetail says of them.
 */
create procedure sp_geteventtree (tank_id integer, event_type_id integer, from_date date,
                                  arrange_type smallint)
returns (event_id integer, inout_event_type_id integer, created date, title varchar(255),
         comment varchar(255), childcount integer, img_id integer, article_id integer,
         root_childcount integer, type_title varchar(255), detail varchar(255), volume integer)
as
begin
    type_title = null;
    detail = null;
    volume = null;
    if (arrange_type = 0 and coalesce(event_type_id, 0) = 0) then
    begin
        root_childcount = 0;
        select c.type_count from event_tank_count c where c.tank_id = :tank_id into :root_childcount;
        for select t.type_id, t.title_id_txt, t.cmt_id_txt, t.img_id, c.cnt
              from event_type_count c join event_type t on t.type_id = c.type_id
             where c.tank_id = :tank_id
             order by c.tank_id, c.type_id
              into :inout_event_type_id, :title, :comment, :img_id, :childcount
        do
        begin
            event_id = 0;
            created = null;
            article_id = 0;
            suspend;
        end
    end
    else if (arrange_type = 0) then
    begin
        root_childcount = 0;
        childcount = 0;
        /* Without a join the events are read in index order and the layer stops after the rows it
           shows; joined, the optimizer sorts every event of the type first. */
        select t.img_id, t.title_id_txt from event_type t where t.type_id = :event_type_id
          into :img_id, :type_title;
        for select e.event_id, e.event_type_id, e.created, e.comment, e.article_id
              from events e
             where e.tank_id = :tank_id
               and e.event_type_id = :event_type_id
             order by e.tank_id desc, e.event_type_id desc, e.created desc, e.event_id desc
              into :event_id, :inout_event_type_id, :created, :comment, :article_id
        do
        begin
            select c.caption from sp_geteventcaption(:event_id) c into :title;
            select g.detail, g.volume from sp_geteventdetail(:event_id) g into :detail, :volume;
            suspend;
        end
    end
    else if (from_date is null) then
    begin
        root_childcount = 0;
        select c.day_count from event_tank_count c where c.tank_id = :tank_id into :root_childcount;
        for select c.created, c.cnt
              from event_day_count c
             where c.tank_id = :tank_id
             order by c.tank_id desc, c.created desc
              into :created, :childcount
        do
        begin
            event_id = 0;
            inout_event_type_id = 0;
            title = cast(created as varchar(10));
            comment = null;
            img_id = 0;
            article_id = 0;
            suspend;
        end
    end
    else
    begin
        root_childcount = 0;
        childcount = 0;
        for select e.event_id, e.event_type_id, e.created, e.comment, t.img_id, e.article_id,
                   iif(e.event_type_id < 5000, t.title_id_txt, coalesce(nullif(trim(e.title), ''),
                                                                        t.title_id_txt)),
                   t.title_id_txt
              from events e join event_type t on t.type_id = e.event_type_id
             where e.tank_id = :tank_id
               and e.created = :from_date
             order by e.tank_id desc, e.created desc, e.event_id desc
              into :event_id, :inout_event_type_id, :created, :comment, :img_id, :article_id, :title,
                   :type_title
        do
        begin
            select g.detail, g.volume from sp_geteventdetail(:event_id) g into :detail, :volume;
            suspend;
        end
    end
end^

/*
 * Whether a text matches a search pattern. search_param bit 0 (1): case-sensitive; bit 1 (2): whole
 * words only, words being separated by blanks and punctuation. The pattern is a value, never SQL.
 */
create procedure sp_searchmatch (txt varchar(2000), pattern varchar(255), search_param integer)
returns (hit smallint)
as
declare variable t varchar(2004);
declare variable p varchar(259);
begin
    hit = 0;
    if (txt is null or pattern is null or pattern = '') then
    begin
        suspend;
        exit;
    end
    t = txt;
    p = pattern;
    if (bin_and(coalesce(search_param, 0), 1) = 0) then
    begin
        t = upper(t);
        p = upper(p);
    end
    if (bin_and(coalesce(search_param, 0), 2) <> 0) then
    begin
        t = ' ' || replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
                t, '.', ' '), ',', ' '), ';', ' '), ':', ' '), '!', ' '), '?', ' '), '(', ' '), ')', ' '),
                '"', ' '), '-', ' ') || ' ';
        p = ' ' || trim(p) || ' ';
    end
    if (position(p in t) > 0) then
        hit = 1;
    suspend;
end^

/* What an event is found by: its own title, comment and caption, and a keeper's type's title. */
create function fn_eventsearchtext (type_id integer, own_title varchar(255), comment varchar(255),
                                    caption varchar(255), type_title varchar(255))
returns varchar(2770)
as
begin
    if (type_id >= 5000) then
        return fn_searchjoin(null, own_title, comment, caption) || ascii_char(1)
               || replace(type_title, ascii_char(1), ' ');
    return fn_searchjoin(null, own_title, comment, caption);
end^

/* A day's joined search text with one more event's; null once it would be too long to hold. */
create function fn_searchdayjoin (txt varchar(8000), part varchar(1024))
returns varchar(8000)
as
begin
    if (txt is null or char_length(txt) + char_length(coalesce(part, '')) + 1 > 8000) then
        return null;
    return txt || ascii_char(2) || coalesce(part, '');
end^

/* Joins the search rows of a tank's day again; drops the day's row when no event is left on it. */
create procedure sp_seteventsearchday (tank_id integer, created date)
as
declare variable txt varchar(8000) = '';
declare variable part varchar(1024);
declare variable n integer = 0;
begin
    if (tank_id is null or created is null) then
        exit;
    for select x.txt_upper
          from event_search x
         where x.tank_id = :tank_id and x.created = :created
         order by x.tank_id desc, x.created desc, x.event_id desc
          into :part
    do
    begin
        n = n + 1;
        txt = fn_searchdayjoin(txt, part);
    end
    if (n = 0) then
        delete from event_search_day d where d.tank_id = :tank_id and d.created = :created;
    else
        update or insert into event_search_day (tank_id, created, txt_upper)
        values (:tank_id, :created, :txt)
        matching (tank_id, created);
end^

/*
 * Adds one event's search text to its day's row. A day row may hold more than its events say, so an
 * event's text is added without reading the day again; only where the day would grow too long is it
 * joined anew from its events, which also drops what events no longer say.
 */
create procedure sp_addeventsearchday (tank_id integer, created date, part varchar(1024))
as
declare variable txt varchar(8000);
declare variable found smallint = 0;
begin
    select 1, d.txt_upper from event_search_day d
     where d.tank_id = :tank_id and d.created = :created
      into :found, :txt;
    if (found = 0) then
        insert into event_search_day (tank_id, created, txt_upper)
        values (:tank_id, :created, fn_searchdayjoin('', :part));
    else if (txt is not null) then
    begin
        txt = fn_searchdayjoin(txt, part);
        if (txt is null) then
            execute procedure sp_seteventsearchday(:tank_id, :created);
        else
            update event_search_day d set d.txt_upper = :txt
             where d.tank_id = :tank_id and d.created = :created;
    end
end^

/* Writes the search row of one event again from the event and its caption; drops it when the event is gone. */
create procedure sp_seteventsearch (event_id integer)
as
declare variable tank_id integer;
declare variable created date;
declare variable type_id integer;
declare variable own_title varchar(255);
declare variable comment varchar(255);
declare variable type_title varchar(255);
declare variable caption varchar(255);
declare variable txt varchar(2770);
declare variable was_upper varchar(1024);
declare variable was_tank integer;
declare variable was_created date;
begin
    tank_id = null;
    select x.txt_upper, x.tank_id, x.created from event_search x where x.event_id = :event_id
      into :was_upper, :was_tank, :was_created;
    select e.tank_id, e.created, e.event_type_id, e.title, e.comment, t.title_id_txt
      from events e join event_type t on t.type_id = e.event_type_id
     where e.event_id = :event_id
      into :tank_id, :created, :type_id, :own_title, :comment, :type_title;
    if (tank_id is null) then
    begin
        delete from event_search x where x.event_id = :event_id;
        delete from event_search_forms x where x.event_id = :event_id;
        exit;
    end
    select c.caption from sp_geteventcaption(:event_id) c into :caption;
    txt = fn_eventsearchtext(type_id, own_title, comment, caption, type_title);
    update or insert into event_search (event_id, tank_id, created, txt_upper)
    values (:event_id, :tank_id, :created, upper(:txt))
    matching (event_id);
    update or insert into event_search_forms (event_id, txt, words, words_upper)
    values (:event_id, :txt, fn_searchwordsof(:txt), upper(fn_searchwordsof(:txt)))
    matching (event_id);
    if (was_upper is distinct from upper(txt) or was_tank is distinct from tank_id
        or was_created is distinct from created) then
        execute procedure sp_addeventsearchday(:tank_id, :created, upper(:txt));
end^

/* A part of an event changed: the event it now belongs to and the one it left (either may be null). */
create procedure sp_seteventpartsearch (new_event_id integer, old_event_id integer)
as
begin
    if (new_event_id is not null) then
        execute procedure sp_seteventsearch(:new_event_id);
    if (old_event_id is not null and old_event_id is distinct from new_event_id) then
        execute procedure sp_seteventsearch(:old_event_id);
end^

create trigger events_search_aiud for events
active after insert or update or delete position 10
as
begin
    if (deleting) then
    begin
        delete from event_search x where x.event_id = old.event_id;
        delete from event_search_forms x where x.event_id = old.event_id;
        execute procedure sp_seteventsearchday(old.tank_id, old.created);
    end
    /* The database import writes the rows of the diary it brings in one pass (ImportSearchLater). */
    else if (updating or rdb$get_context('USER_TRANSACTION', 'ImportSearchLater') is null) then
    begin
        execute procedure sp_seteventsearch(new.event_id);
        if (updating and (old.tank_id <> new.tank_id or old.created <> new.created)) then
            execute procedure sp_seteventsearchday(old.tank_id, old.created);
    end
end^

/* The parts of an event that its caption names. */
create trigger event_disease_outbreak_search for event_disease_outbreak
active after insert or update or delete position 10
as
begin
    if (not inserting or rdb$get_context('USER_TRANSACTION', 'ImportSearchLater') is null) then
        execute procedure sp_seteventpartsearch(iif(deleting, null, new.event_id),
                                                iif(inserting, null, old.event_id));
end^

create trigger event_water_additions_search for event_water_additions
active after insert or update or delete position 10
as
begin
    if (not inserting or rdb$get_context('USER_TRANSACTION', 'ImportSearchLater') is null) then
        execute procedure sp_seteventpartsearch(iif(deleting, null, new.event_id),
                                                iif(inserting, null, old.event_id));
end^

create trigger event_filter_cleaning_search for event_filter_cleaning
active after insert or update or delete position 10
as
begin
    if (not inserting or rdb$get_context('USER_TRANSACTION', 'ImportSearchLater') is null) then
        execute procedure sp_seteventpartsearch(iif(deleting, null, new.event_id),
                                                iif(inserting, null, old.event_id));
end^

create trigger event_water_changed_search for event_water_changed
active after insert or update or delete position 10
as
begin
    if (not inserting or rdb$get_context('USER_TRANSACTION', 'ImportSearchLater') is null) then
        execute procedure sp_seteventpartsearch(iif(deleting, null, new.event_id),
                                                iif(inserting, null, old.event_id));
end^

create trigger filters_search_au for filters
active after update position 10
as
declare variable event_id integer;
begin
    if (old.title_id_txt is distinct from new.title_id_txt) then
        for select fc.event_id from event_filter_cleaning fc where fc.filter_id = new.filter_id into :event_id
        do
            execute procedure sp_seteventsearch(:event_id);
end^

/* Renaming a keeper's type renames what its events are found by. */
create trigger event_type_search_au for event_type
active after update position 10
as
declare variable event_id integer;
begin
    if (new.type_id >= 5000 and old.title_id_txt is distinct from new.title_id_txt) then
        for select x.event_id
              from events x
             where x.event_type_id = new.type_id
              into :event_id
        do
            execute procedure sp_seteventsearch(:event_id);
end^

/*
 * Events of a tank whose title, comment, caption or (for the keeper's types) type title matches.
 * title: for the program's types the type's program-text number unless the event has a title.
 * The texts are read from event_search in the form the flags ask for (see sp_searchmatch for
 * their meaning).
 */
create procedure sp_searchevent (pattern varchar(255), tank_id integer, search_param integer)
returns (event_id integer, event_type_id integer, created date, title varchar(255), comment varchar(255))
as
declare variable own_title varchar(255);
declare variable type_title varchar(255);
declare variable mode smallint;
declare variable p varchar(259);
declare variable day_p varchar(259);
declare variable search_day date;
begin
    if (pattern is null or pattern = '') then
        exit;
    mode = bin_and(coalesce(search_param, 0), 3);
    p = case mode when 0 then upper(pattern)
                  when 1 then pattern
                  when 2 then ' ' || trim(upper(pattern)) || ' '
                  else ' ' || trim(pattern) || ' ' end;
    /* Text that holds the pattern holds it upper-cased; a whole word may span punctuation the
       joined day keeps, so whole-word searches look into every day. */
    day_p = upper(pattern);
    for select d.created
          from event_search_day d
         where d.tank_id = :tank_id
           and (:mode >= 2 or d.txt_upper is null or position(:day_p in d.txt_upper) > 0)
         order by d.tank_id desc, d.created desc
          into :search_day
    do
    for select x.event_id
          from event_search x
         where x.tank_id = :tank_id
           and x.created = :search_day
           and ((:mode = 0 and position(:p in x.txt_upper) > 0)
                or (:mode <> 0
                    and exists (select 1
                                  from event_search_forms w
                                 where w.event_id = x.event_id
                                   and position(:p in case :mode when 1 then w.txt
                                                                 when 2 then w.words_upper
                                                                 else w.words end) > 0)))
         order by x.tank_id desc, x.created desc, x.event_id desc
          into :event_id
    do
    begin
        select e.event_type_id, e.created, e.title, e.comment, t.title_id_txt
          from events e join event_type t on t.type_id = e.event_type_id
         where e.event_id = :event_id
          into :event_type_id, :created, :own_title, :comment, :type_title;
        title = coalesce(nullif(trim(own_title), ''), type_title);
        suspend;
    end
end^

/* The keeper's own event types. */
create procedure sp_getusereventtype
returns (type_id integer, title_id_txt varchar(255), cmt_id_txt varchar(255), img_id integer)
as
begin
    for select t.type_id, t.title_id_txt, t.cmt_id_txt, t.img_id
          from event_type t
         where t.type_id >= 5000
         order by upper(t.title_id_txt)
          into :type_id, :title_id_txt, :cmt_id_txt, :img_id
    do
        suspend;
end^

set term ; ^
commit;

/* Counts for events that were there before their triggers: made again from the events themselves. */
delete from event_tank_count;
delete from event_type_count;
delete from event_day_count;
insert into event_day_count (tank_id, created, cnt)
select e.tank_id, e.created, count(*) from events e group by e.tank_id, e.created;
insert into event_type_count (tank_id, type_id, cnt)
select e.tank_id, e.event_type_id, count(*) from events e group by e.tank_id, e.event_type_id;
insert into event_tank_count (tank_id, day_count, type_count)
select d.tank_id, count(*), (select count(*) from event_type_count t where t.tank_id = d.tank_id)
  from event_day_count d group by d.tank_id;
commit;

/* Search rows for events that were there before their triggers. */
set term ^ ;
execute block as
declare variable event_id integer;
begin
    for select e.event_id from events e into :event_id do
        execute procedure sp_seteventsearch(:event_id);
end^
set term ; ^
commit;
