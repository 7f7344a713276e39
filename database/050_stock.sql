/*
 * The living stock of the tanks.
 *
 * An entry is one species in one tank. Every change creates a new version (stock row) with exactly
 * one stock event of the diary; the event's details hold the signed count differences per sex and
 * quality. stock_count keeps, per version, sex and quality, the running total of the details of
 * the chain up to that version, and stock.cnt the version's total: both are written only by the
 * procedures below, so a count always equals the sum of the recorded changes and never falls
 * below 0. A new version shares the article of the version before it. Stock goes with its tank;
 * a species in stock cannot be deleted (STOCK_SPECIES).
 */

create exception excinvalidcreated 'The date does not fit the order of the changes of this stock entry.';
create exception excstockbelowzero 'The change would leave fewer than 0 animals or plants.';
create exception excstocknotcurrent 'Only the newest version of a stock entry can be removed.';
create exception excmovepartnerchanged 'The other tank of this move has changed since; undo that change first.';
create exception excinvalidquality 'This quality does not exist.';

create sequence gen_stock_id;
commit;

create table sex (
    sex_id   smallint not null,
    title_id integer not null,
    constraint xpksex primary key (sex_id)
);

create table quality (
    quality_id smallint not null,
    title_id   integer not null,
    constraint xpkquality primary key (quality_id)
);

create table stock_changed_type (
    change_id integer not null,
    title_id  integer not null,
    in_out    smallint not null,
    constraint xpkstock_changed_type primary key (change_id)
);

create table stock (
    tank_id       integer not null,
    stock_id      integer not null,
    kingdom_id    integer not null,
    family_id     integer not null,
    genus_id      integer not null,
    species_id    integer not null,
    article_id    integer,
    prev_stock_id integer,
    next_stock_id integer,
    cnt           integer default 0 not null,
    constraint xpkstock primary key (tank_id, stock_id),
    constraint stock_tank foreign key (tank_id) references tanks (tank_id) on delete cascade,
    constraint stock_species foreign key (kingdom_id, family_id, genus_id, species_id)
        references species (kingdom_id, family_id, genus_id, species_id)
);
create unique index xak1stock on stock (stock_id);
create index stock_tank_kingdom on stock (tank_id, kingdom_id);
/* The current version of a species in a tank, looked up by every stock change. */
create index stock_entry_current on stock (tank_id, kingdom_id, family_id, genus_id, species_id, next_stock_id);

/* The stock event of a version; move_event_id links the two halves of a move between tanks. */
create table event_stock_changed (
    tank_id       integer not null,
    stock_id      integer not null,
    event_id      integer not null,
    change_id     integer not null,
    client_id     integer,
    money         decimal(18,2),
    move_event_id integer,
    constraint xpkevent_stock_changed primary key (tank_id, stock_id),
    constraint event_stock_changed_stock foreign key (tank_id, stock_id)
        references stock (tank_id, stock_id) on delete cascade,
    constraint event_stock_changed_event foreign key (event_id) references events (event_id) on delete cascade,
    constraint event_stock_changed_type foreign key (change_id) references stock_changed_type (change_id)
);
create unique index xak1event_stock_changed on event_stock_changed (event_id);

create table stock_detail (
    tank_id      integer not null,
    stock_id     integer not null,
    event_id     integer not null,
    sex_id       smallint not null,
    quality_id   smallint not null,
    delta_cnt    integer not null,
    average_size integer default 0 not null,
    constraint xpkstock_detail primary key (tank_id, stock_id, sex_id, quality_id),
    constraint stock_detail_stock foreign key (tank_id, stock_id)
        references stock (tank_id, stock_id) on delete cascade,
    constraint stock_detail_sex foreign key (sex_id) references sex (sex_id),
    constraint stock_detail_quality foreign key (quality_id) references quality (quality_id)
);
create index stock_detail_event on stock_detail (event_id);

create table stock_count (
    tank_id    integer not null,
    stock_id   integer not null,
    sex_id     smallint not null,
    quality_id smallint not null,
    cnt        integer not null,
    constraint xpkstock_count primary key (tank_id, stock_id, sex_id, quality_id),
    constraint stock_count_stock foreign key (tank_id, stock_id)
        references stock (tank_id, stock_id) on delete cascade,
    constraint stock_count_not_negative check (cnt >= 0)
);
commit;

create view vw_stock (tank_id, stock_id, kingdom_id, family_id, genus_id, species_id, article_id, sex_id,
                      quality_id, cnt, next_stock_id, prev_stock_id) as
select s.tank_id, s.stock_id, s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.article_id, c.sex_id,
       c.quality_id, c.cnt, s.next_stock_id, s.prev_stock_id
  from stock s join stock_count c on c.tank_id = s.tank_id and c.stock_id = s.stock_id;

/* client_id refers to the contacts, whose name the contacts part adds. */
create view vw_stock_events (stock_id, tank_id, event_id, type_id, change_id, change_title, title, cmt,
                             created, money, client_id, client_name) as
select es.stock_id, es.tank_id, es.event_id, e.event_type_id, es.change_id, cast(t.title_id as varchar(255)),
       e.title, e.comment, e.created, es.money, es.client_id, cast(null as varchar(255))
  from event_stock_changed es join events e on e.event_id = es.event_id
                              join stock_changed_type t on t.change_id = es.change_id;

/* Counts without sign: the type of the event says whether they were added or taken. */
create view vw_stock_events_detail (event_id, stock_id, tank_id, sex_id, sex_title, average_size, cnt,
                                    quality_id, quality_title) as
select d.event_id, d.stock_id, d.tank_id, d.sex_id, x.title_id, d.average_size, abs(d.delta_cnt),
       d.quality_id, q.title_id
  from stock_detail d join sex x on x.sex_id = d.sex_id
                      join quality q on q.quality_id = d.quality_id;
commit;

set term ^ ;

create trigger stock_bi for stock
active before insert position 0
as
begin
    if (new.stock_id is null) then
        new.stock_id = gen_id(gen_stock_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

/* The versions of an entry share one article: it goes with the last of them. */
create trigger stock_ad for stock
active after delete position 0
as
begin
    if (not exists (select 1 from stock s where s.article_id = old.article_id)) then
        delete from article a where a.article_id = old.article_id;
end^

/* Adds a difference to a version and every later version of its entry. */
create procedure sp_stockaddcount (tank_id integer, stock_id integer, sex_id smallint, quality_id smallint,
                                   delta integer)
as
declare variable cur integer;
declare variable cnt integer;
begin
    cur = stock_id;
    while (cur is not null) do
    begin
        cnt = null;
        select c.cnt from stock_count c
         where c.tank_id = :tank_id and c.stock_id = :cur and c.sex_id = :sex_id and c.quality_id = :quality_id
          into :cnt;
        if (coalesce(cnt, 0) + delta < 0) then
            exception excstockbelowzero;
        if (cnt is null) then
            insert into stock_count (tank_id, stock_id, sex_id, quality_id, cnt)
            values (:tank_id, :cur, :sex_id, :quality_id, :delta);
        else
            update stock_count c set c.cnt = c.cnt + :delta
             where c.tank_id = :tank_id and c.stock_id = :cur and c.sex_id = :sex_id
               and c.quality_id = :quality_id;
        update stock s set s.cnt = s.cnt + :delta where s.tank_id = :tank_id and s.stock_id = :cur;
        select s.next_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :cur into :cur;
    end
end^

/* The date of the stock event of a version; null when it has none. */
create procedure sp_getstockeventdate (tank_id integer, stock_id integer)
returns (created date)
as
begin
    created = null;
    /* The outer join fixes the order: the version's row first, then its event by key. A plan
       chosen while the tables are small would otherwise scan every event on each call. */
    select e.created
      from event_stock_changed es left join events e on e.event_id = es.event_id
     where es.tank_id = :tank_id and es.stock_id = :stock_id
      into :created;
    suspend;
end^

create procedure sp_newstock (tank_id integer, event_type_id smallint, kingdom_id integer, family_id integer,
                              genus_id integer, species_id integer, client_id integer, reason_id integer,
                              created timestamp, money decimal(18,2), event_title varchar(255),
                              event_comment varchar(255))
returns (stock_id integer, event_id integer)
as
declare variable prev_id integer;
declare variable article_id integer;
declare variable prev_date date;
declare variable on_day date;
declare variable partner_event integer;
begin
    on_day = cast(created as date);
    if (on_day > current_date) then
        exception excfuturedate;
    if (event_type_id not in (1, 2)) then
        exception excstockeventfixed;
    prev_id = null;
    select s.stock_id, s.article_id
      from stock s
     where s.tank_id = :tank_id and s.kingdom_id = :kingdom_id and s.family_id = :family_id
       and s.genus_id = :genus_id and s.species_id = :species_id and s.next_stock_id is null
      into :prev_id, :article_id;
    if (prev_id is not null) then
    begin
        select d.created from sp_getstockeventdate(:tank_id, :prev_id) d into :prev_date;
        if (prev_date > on_day) then
            exception excinvalidcreated;
    end

    stock_id = gen_id(gen_stock_id, 1);
    insert into stock (tank_id, stock_id, kingdom_id, family_id, genus_id, species_id, article_id,
                       prev_stock_id, cnt)
    values (:tank_id, :stock_id, :kingdom_id, :family_id, :genus_id, :species_id, :article_id, :prev_id,
            coalesce((select s.cnt from stock s where s.tank_id = :tank_id and s.stock_id = :prev_id), 0));
    if (prev_id is not null) then
    begin
        update stock s set s.next_stock_id = :stock_id where s.tank_id = :tank_id and s.stock_id = :prev_id;
        insert into stock_count (tank_id, stock_id, sex_id, quality_id, cnt)
        select c.tank_id, :stock_id, c.sex_id, c.quality_id, c.cnt
          from stock_count c
         where c.tank_id = :tank_id and c.stock_id = :prev_id and c.cnt > 0;
    end

    event_id = gen_id(gen_event_id, 1);
    insert into events (event_id, tank_id, event_type_id, title, comment, created)
    values (:event_id, :tank_id, :event_type_id, :event_title, :event_comment, :on_day);
    insert into event_stock_changed (tank_id, stock_id, event_id, change_id, client_id, money)
    values (:tank_id, :stock_id, :event_id, :reason_id, nullif(:client_id, 0), :money);

    /* The arriving half of a move pairs with the newest unpaired leaving half of the species. */
    if (reason_id = 7 and event_type_id = 1) then
    begin
        partner_event = null;
        select first 1 es.event_id
          from event_stock_changed es join stock s on s.tank_id = es.tank_id and s.stock_id = es.stock_id
                                      join events e on e.event_id = es.event_id
         where es.change_id = 7 and e.event_type_id = 2 and es.move_event_id is null
           and s.tank_id <> :tank_id and s.kingdom_id = :kingdom_id and s.family_id = :family_id
           and s.genus_id = :genus_id and s.species_id = :species_id
         order by es.event_id desc
          into :partner_event;
        if (partner_event is not null) then
        begin
            update event_stock_changed es set es.move_event_id = :event_id where es.event_id = :partner_event;
            update event_stock_changed es set es.move_event_id = :partner_event where es.event_id = :event_id;
        end
    end
end^

/*
 * One detail of a stock event. The quality 777 (all qualities) is valid only for the arriving half
 * of a move: it takes, for the sex, exactly what the leaving half removed, quality by quality.
 */
create procedure sp_insertstockdetail (stock_id integer, tank_id integer, event_id integer, sex_id smallint,
                                       delta_cnt integer, average_size integer, quality_id smallint)
as
declare variable src_tank integer;
declare variable src_stock integer;
declare variable q smallint;
declare variable dlt integer;
begin
    if (coalesce(delta_cnt, 0) = 0) then
        exit;
    if (quality_id = 777) then
    begin
        src_tank = null;
        select p.tank_id, p.stock_id
          from event_stock_changed es join event_stock_changed p on p.event_id = es.move_event_id
         where es.event_id = :event_id
          into :src_tank, :src_stock;
        if (src_tank is null or delta_cnt < 0) then
            exception excinvalidquality;
        for select sd.quality_id, -sd.delta_cnt
              from stock_detail sd
             where sd.tank_id = :src_tank and sd.stock_id = :src_stock and sd.sex_id = :sex_id
               and sd.delta_cnt < 0
              into :q, :dlt
        do
        begin
            update or insert into stock_detail (tank_id, stock_id, event_id, sex_id, quality_id, delta_cnt,
                                                average_size)
            values (:tank_id, :stock_id, :event_id, :sex_id, :q,
                    :dlt + coalesce((select x.delta_cnt from stock_detail x
                                      where x.tank_id = :tank_id and x.stock_id = :stock_id
                                        and x.sex_id = :sex_id and x.quality_id = :q), 0),
                    coalesce(:average_size, 0))
            matching (tank_id, stock_id, sex_id, quality_id);
            execute procedure sp_stockaddcount(:tank_id, :stock_id, :sex_id, :q, :dlt);
        end
        exit;
    end
    if (not exists (select 1 from quality x where x.quality_id = :quality_id)) then
        exception excinvalidquality;
    update or insert into stock_detail (tank_id, stock_id, event_id, sex_id, quality_id, delta_cnt, average_size)
    values (:tank_id, :stock_id, :event_id, :sex_id, :quality_id,
            :delta_cnt + coalesce((select d.delta_cnt from stock_detail d
                                    where d.tank_id = :tank_id and d.stock_id = :stock_id and d.sex_id = :sex_id
                                      and d.quality_id = :quality_id), 0),
            coalesce(:average_size, 0))
    matching (tank_id, stock_id, sex_id, quality_id);
    execute procedure sp_stockaddcount(:tank_id, :stock_id, :sex_id, :quality_id, :delta_cnt);
end^

create procedure sp_deletestockdetail (tank_id integer, stock_id integer, event_id integer)
as
declare variable sex_id smallint;
declare variable quality_id smallint;
declare variable delta integer;
begin
    for select d.sex_id, d.quality_id, d.delta_cnt
          from stock_detail d
         where d.tank_id = :tank_id and d.stock_id = :stock_id and d.event_id = :event_id
          into :sex_id, :quality_id, :delta
    do
    begin
        execute procedure sp_stockaddcount(:tank_id, :stock_id, :sex_id, :quality_id, -:delta);
        delete from stock_detail d
         where d.tank_id = :tank_id and d.stock_id = :stock_id and d.sex_id = :sex_id
           and d.quality_id = :quality_id;
    end
end^

/* Changes the stock event of a version; its date stays between those of its neighbours. */
create procedure sp_updatestock (tank_id integer, prev_stock_id integer, event_id integer, reason_id integer,
                                 client_id integer, money decimal(18,2), cmt varchar(255), created timestamp)
as
declare variable on_day date;
declare variable own_stock integer;
declare variable next_id integer;
declare variable other date;
begin
    on_day = cast(created as date);
    if (on_day > current_date) then
        exception excfuturedate;
    select es.stock_id from event_stock_changed es where es.event_id = :event_id and es.tank_id = :tank_id
      into :own_stock;
    if (prev_stock_id is not null) then
    begin
        other = null;
        select d.created from sp_getstockeventdate(:tank_id, :prev_stock_id) d into :other;
        if (other > on_day) then
            exception excinvalidcreated;
    end
    select s.next_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :own_stock into :next_id;
    if (next_id is not null) then
    begin
        other = null;
        select d.created from sp_getstockeventdate(:tank_id, :next_id) d into :other;
        if (other < on_day) then
            exception excinvalidcreated;
    end
    update event_stock_changed es
       set es.change_id = :reason_id,
           es.client_id = nullif(:client_id, 0),
           es.money = :money
     where es.event_id = :event_id and es.tank_id = :tank_id;
    update events e
       set e.comment = :cmt,
           e.created = :on_day
     where e.event_id = :event_id and e.tank_id = :tank_id;
end^

/* Removes the newest version of an entry with its event; a move is undone on both sides at once. */
create procedure sp_deletestock (tank_id integer, stock_id integer)
as
declare variable event_id integer;
declare variable partner_event integer;
declare variable partner_tank integer;
declare variable partner_stock integer;
declare variable prev_id integer;
begin
    if (exists (select 1 from stock s
                 where s.tank_id = :tank_id and s.stock_id = :stock_id and s.next_stock_id is not null)) then
        exception excstocknotcurrent;
    event_id = null;
    partner_event = null;
    select es.event_id, es.move_event_id from event_stock_changed es
     where es.tank_id = :tank_id and es.stock_id = :stock_id
      into :event_id, :partner_event;
    if (partner_event is not null) then
    begin
        select p.tank_id, p.stock_id from event_stock_changed p where p.event_id = :partner_event
          into :partner_tank, :partner_stock;
        if (exists (select 1 from stock s where s.tank_id = :partner_tank and s.stock_id = :partner_stock
                                            and s.next_stock_id is not null)) then
            exception excmovepartnerchanged;
    end
    select s.prev_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :stock_id into :prev_id;
    delete from stock s where s.tank_id = :tank_id and s.stock_id = :stock_id;
    update stock s set s.next_stock_id = null where s.tank_id = :tank_id and s.stock_id = :prev_id;
    delete from events e where e.event_id = :event_id;
    if (partner_event is not null) then
    begin
        select s.prev_stock_id from stock s where s.tank_id = :partner_tank and s.stock_id = :partner_stock
          into :prev_id;
        delete from stock s where s.tank_id = :partner_tank and s.stock_id = :partner_stock;
        update stock s set s.next_stock_id = null where s.tank_id = :partner_tank and s.stock_id = :prev_id;
        delete from events e where e.event_id = :partner_event;
    end
end^

/* With both arguments null every quality; else the qualities the version holds. */
create procedure sp_getstockquality (tank_id integer, stock_id integer)
returns (quality_id smallint, title integer)
as
begin
    if (tank_id is null and stock_id is null) then
        for select q.quality_id, q.title_id from quality q order by q.quality_id into :quality_id, :title
        do
            suspend;
    else
        for select q.quality_id, q.title_id
              from quality q
             where exists (select 1 from stock_count c
                            where c.tank_id = :tank_id and c.stock_id = :stock_id
                              and c.quality_id = q.quality_id and c.cnt > 0)
             order by q.quality_id
              into :quality_id, :title
        do
            suspend;
end^

/*
 * The layers of the stock tree: kingdom_id -1 the tank itself, 0 one row per kingdom with animals
 * or plants in the tank (species_title: its program-text number), above 0 the current entries of
 * that kingdom. Entries whose count is 0 are left out. Every row carries ChildCount, and
 * ROOT_CHILDCOUNT the number of rows of the root layer.
 */
create procedure sp_getstocktree (tank_id integer, kingdom_id integer)
returns (stock_id integer, prev_stock_id integer, inout_kingdom_id integer, family_id integer,
         genus_id integer, species_id integer, article_id integer, species_latin varchar(255),
         species_title varchar(255), species_comment varchar(2000), cnt integer, childcount integer,
         root_childcount integer)
as
begin
    root_childcount = 0;
    if (kingdom_id = -1) then
    begin
        select t.title_id_txt, t.article_id from tanks t where t.tank_id = :tank_id
          into :species_title, :article_id;
        /* Every kingdom hangs under the tank, so that the first animal or plant has a place. */
        select count(*) from kingdom into :childcount;
        select coalesce(sum(s.cnt), 0)
          from stock s
         where s.tank_id = :tank_id and s.next_stock_id is null and s.cnt > 0
          into :cnt;
        stock_id = 0;
        prev_stock_id = 0;
        inout_kingdom_id = -1;
        family_id = 0;
        genus_id = 0;
        species_id = 0;
        root_childcount = 1;
        suspend;
    end
    else if (kingdom_id = 0) then
    begin
        stock_id = 0;
        prev_stock_id = 0;
        family_id = 0;
        genus_id = 0;
        species_id = 0;
        article_id = 0;
        species_latin = null;
        species_comment = null;
        for select k.kingdom_id, k.title_id, count(s.stock_id), coalesce(sum(s.cnt), 0)
              from kingdom k
              left join stock s on s.kingdom_id = k.kingdom_id and s.tank_id = :tank_id
                               and s.next_stock_id is null and s.cnt > 0
             group by k.kingdom_id, k.title_id
             order by k.kingdom_id
              into :inout_kingdom_id, :species_title, :childcount, :cnt
        do
            suspend;
    end
    else
    begin
        childcount = 0;
        /* Only the keys are sorted; the names and the comment, wide as they are declared, would make
           every sorted row several kilobytes. They are read per row in the sorted order. */
        for select s.stock_id, coalesce(s.prev_stock_id, 0), s.kingdom_id, s.family_id, s.genus_id,
                   s.species_id, s.article_id, s.cnt
              from stock s join species sp on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id
                                          and sp.genus_id = s.genus_id and sp.species_id = s.species_id
             where s.tank_id = :tank_id and s.kingdom_id = :kingdom_id and s.next_stock_id is null
               and s.cnt > 0
             order by upper(sp.latin)
              into :stock_id, :prev_stock_id, :inout_kingdom_id, :family_id, :genus_id, :species_id,
                   :article_id, :cnt
        do
        begin
            select sp.latin, coalesce(sp.title, sp.latin), sp.comment
              from species sp
             where sp.kingdom_id = :inout_kingdom_id and sp.family_id = :family_id
               and sp.genus_id = :genus_id and sp.species_id = :species_id
              into :species_latin, :species_title, :species_comment;
            suspend;
        end
    end
end^

/* The history of an entry, oldest change first; TOTAL_CNT is the count after the change. */
create procedure sp_getstockevents (stock_id integer, tank_id integer)
returns (event_id integer, event_type_id integer, created timestamp, event_title varchar(255),
         event_comment varchar(255), client_id integer, client_name varchar(255), money decimal(18,2),
         change_id integer, change_title varchar(255), total_cnt integer)
as
declare variable cur integer;
declare variable prev_id integer;
begin
    cur = stock_id;
    prev_id = null;
    select s.prev_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :cur into :prev_id;
    while (prev_id is not null) do
    begin
        cur = prev_id;
        prev_id = null;
        select s.prev_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :cur into :prev_id;
    end
    while (cur is not null) do
    begin
        event_id = null;
        select e.event_id, e.event_type_id, e.created, e.title, e.comment, es.client_id, es.money,
               es.change_id, t.title_id, s.cnt
          from stock s join event_stock_changed es on es.tank_id = s.tank_id and es.stock_id = s.stock_id
                       left join events e on e.event_id = es.event_id
                       join stock_changed_type t on t.change_id = es.change_id
         where s.tank_id = :tank_id and s.stock_id = :cur
          into :event_id, :event_type_id, :created, :event_title, :event_comment, :client_id, :money,
               :change_id, :change_title, :total_cnt;
        client_name = null;
        if (event_id is not null) then
            suspend;
        prev_id = cur;
        cur = null;
        select s.next_stock_id from stock s where s.tank_id = :tank_id and s.stock_id = :prev_id into :cur;
    end
end^

/* Current entries of a tank with animals or plants whose Latin name, name or comment matches. */
create procedure sp_searchstock (pattern varchar(255), tank_id integer, search_param integer)
returns (stock_id integer, kingdom_id integer, family_id integer, genus_id integer, species_id integer,
         title varchar(255), comment varchar(2000))
as
declare variable local_title varchar(255);
begin
    for select s.stock_id, s.kingdom_id, s.family_id, s.genus_id, s.species_id, sp.latin, sp.title, sp.comment
          from stock s join species sp on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id
                                      and sp.genus_id = s.genus_id and sp.species_id = s.species_id
         where s.tank_id = :tank_id and s.next_stock_id is null and s.cnt > 0
         order by upper(sp.latin)
          into :stock_id, :kingdom_id, :family_id, :genus_id, :species_id, :title, :local_title, :comment
    do
        if (exists (select 1 from sp_searchmatch(:title, :pattern, :search_param) m where m.hit = 1)
            or exists (select 1 from sp_searchmatch(:local_title, :pattern, :search_param) m where m.hit = 1)
            or exists (select 1 from sp_searchmatch(:comment, :pattern, :search_param) m where m.hit = 1)) then
        begin
            comment = coalesce(local_title, comment);
            suspend;
        end
end^

/* Stock events are captioned by their species. */
alter procedure sp_geteventcaption (event_id integer)
returns (caption varchar(255))
as
begin
    caption = null;
    /* Outer joins keep the order: the event's stock row by key, then its version and species. */
    select first 1 sp.latin
      from event_stock_changed es
           left join stock s on s.tank_id = es.tank_id and s.stock_id = es.stock_id
           left join species sp on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id
                               and sp.genus_id = s.genus_id and sp.species_id = s.species_id
     where es.event_id = :event_id
      into :caption;
    if (caption is null) then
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

/* A stock event's caption is its species' Latin name: the search rows follow the stock and the species. */
create trigger event_stock_changed_search for event_stock_changed
active after insert or update or delete position 10
as
begin
    execute procedure sp_seteventpartsearch(iif(deleting, null, new.event_id),
                                            iif(inserting, null, old.event_id));
end^

create trigger stock_search_au for stock
active after update position 10
as
declare variable event_id integer;
begin
    if (old.kingdom_id <> new.kingdom_id or old.family_id <> new.family_id or old.genus_id <> new.genus_id
        or old.species_id <> new.species_id) then
        for select es.event_id
              from event_stock_changed es
             where es.tank_id = new.tank_id and es.stock_id = new.stock_id
              into :event_id
        do
            execute procedure sp_seteventsearch(:event_id);
end^

create trigger species_event_search_au for species
active after update position 11
as
declare variable event_id integer;
begin
    if (old.latin is distinct from new.latin) then
        for select es.event_id
              from stock s join event_stock_changed es on es.tank_id = s.tank_id and es.stock_id = s.stock_id
             where s.kingdom_id = new.kingdom_id and s.family_id = new.family_id
               and s.genus_id = new.genus_id and s.species_id = new.species_id
              into :event_id
        do
            execute procedure sp_seteventsearch(:event_id);
end^

set term ; ^
commit;

/* Stock events' search rows name their species from here on. */
set term ^ ;
execute block as
declare variable event_id integer;
begin
    for select es.event_id from event_stock_changed es into :event_id do
        execute procedure sp_seteventsearch(:event_id);
end^
set term ; ^
commit;
