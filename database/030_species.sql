/*
 * The species lexicon: kingdoms, families, genera, species and sub-species with their synonyms,
 * the continents and their biotopes with the species that live there, and the named water types
 * with the one assigned to each species.
 *
 * Ids come from generators; the procedures take a given id when the caller has one (imports) and
 * draw a new one otherwise. Latin names are unique across the whole lexicon without regard to
 * case, so that a name found once is found again in any kingdom; only the placeholders "?" (the
 * unknown family and genus) exist once per kingdom. Deleting a family or genus takes everything
 * below it along; stock rows, which reference species, stop such a delete (their foreign key
 * STOCK_SPECIES has no cascade).
 *
 * Every family, genus, species and biotope gets an article row of its own when it is inserted.
 */

create sequence gen_family_id;
create sequence gen_genus_id;
create sequence gen_species_id;
create sequence gen_synonym_id;
create sequence gen_biotope_id;
create sequence gen_water_id;

create exception excwaternameexists 'A water type with this title exists already.';
create exception exccannotdeletemasterdata 'Delivered master data or a row still in use cannot be deleted.';
create exception excsubspeciesnesting 'A sub-species cannot have sub-species of its own.';
commit;

/* Fixed list of kingdoms; title_id is a program-text number. */
create table kingdom (
    kingdom_id integer not null,
    title_id   integer not null,
    constraint xpkkingdom primary key (kingdom_id)
);

create table family (
    kingdom_id integer not null,
    family_id  integer not null,
    latin      varchar(255) not null,
    title      varchar(255),
    comment    varchar(2000),
    article_id integer,
    constraint xpkfamily primary key (kingdom_id, family_id),
    constraint family_kingdom foreign key (kingdom_id) references kingdom (kingdom_id),
    constraint family_latin check (trim(latin) <> '')
);
/* The placeholder "?" is unique per kingdom, every other name across the lexicon. */
create unique index xakfamilylatin on family
    computed by (iif(latin = '?', kingdom_id, 0) || ':' || upper(latin));

create table genus (
    kingdom_id integer not null,
    family_id  integer not null,
    genus_id   integer not null,
    latin      varchar(255) not null,
    title      varchar(255),
    comment    varchar(2000),
    article_id integer,
    constraint xpkgenus primary key (kingdom_id, family_id, genus_id),
    constraint genus_family foreign key (kingdom_id, family_id)
        references family (kingdom_id, family_id) on delete cascade,
    constraint genus_latin check (trim(latin) <> '')
);
create unique index xakgenuslatin on genus
    computed by (iif(latin = '?', kingdom_id, 0) || ':' || upper(latin));
/* Look-ups by name compare upper(latin); this index serves them. */
create index genus_latin_upper on genus computed by (upper(latin));

/* A row whose parent_species_id is set is a sub-species of that species of the same genus. */
create table species (
    kingdom_id        integer not null,
    family_id         integer not null,
    genus_id          integer not null,
    species_id        integer not null,
    parent_species_id integer,
    latin             varchar(255) not null,
    title             varchar(255),
    comment           varchar(2000),
    article_id        integer,
    constraint xpkspecies primary key (kingdom_id, family_id, genus_id, species_id),
    constraint species_genus foreign key (kingdom_id, family_id, genus_id)
        references genus (kingdom_id, family_id, genus_id) on delete cascade,
    constraint species_parent foreign key (kingdom_id, family_id, genus_id, parent_species_id)
        references species (kingdom_id, family_id, genus_id, species_id) on delete cascade,
    constraint species_latin check (trim(latin) <> '' and latin <> '?'),
    constraint species_not_own_parent check (parent_species_id is null or parent_species_id <> species_id)
);
create unique index xakspecieslatin on species computed by (upper(latin));

/*
 * What the search reads of a species: Latin name, German name and comment joined with U+0001, which
 * no typed text holds, so that a pattern never spans two of them. The quick search (no flags) reads
 * only the narrow upper-cased row; the text as typed and the words (punctuation made blanks, each
 * field between blanks) for case-sensitive and whole-word search lie apart, so that they do not
 * widen every row the quick search reads. Kept by the species' triggers.
 */
create table species_search (
    kingdom_id        integer not null,
    family_id         integer not null,
    genus_id          integer not null,
    species_id        integer not null,
    parent_species_id integer,
    txt_upper         varchar(2770),
    constraint xpkspecies_search primary key (kingdom_id, family_id, genus_id, species_id)
);

create table species_search_forms (
    kingdom_id  integer not null,
    family_id   integer not null,
    genus_id    integer not null,
    species_id  integer not null,
    txt         varchar(2770),
    words       varchar(2778),
    words_upper varchar(2778),
    constraint xpkspecies_search_forms primary key (kingdom_id, family_id, genus_id, species_id)
);

/* Further scientific names of a species. */
create table species_synonym (
    synonym_id integer not null,
    kingdom_id integer not null,
    family_id  integer not null,
    genus_id   integer not null,
    species_id integer not null,
    latin      varchar(255) not null,
    constraint xpkspecies_synonym primary key (synonym_id),
    constraint synonym_species foreign key (kingdom_id, family_id, genus_id, species_id)
        references species (kingdom_id, family_id, genus_id, species_id) on delete cascade,
    constraint synonym_latin check (trim(latin) <> '')
);
create index synonym_latin_upper on species_synonym computed by (upper(latin));

/* Fixed list of continents; title_id is a program-text number. */
create table continent (
    continent_id integer not null,
    title_id     integer not null,
    comment      varchar(2000),
    article_id   integer,
    constraint xpkcontinent primary key (continent_id)
);

/*
 * Biotopes of a continent. A delivered biotope carries a program-text number (5012 and up) as its
 * title; checked = 1 puts it into the species filter.
 */
create table biotope (
    continent_id integer not null,
    biotope_id   integer not null,
    title_id_txt varchar(255) not null,
    comment      varchar(2000),
    checked      smallint default 0 not null,
    article_id   integer,
    constraint xpkbiotope primary key (continent_id, biotope_id),
    constraint biotope_continent foreign key (continent_id) references continent (continent_id),
    constraint biotope_title check (trim(title_id_txt) <> ''),
    constraint biotope_checked check (checked in (0, 1))
);
create unique index xak1biotope on biotope computed by (upper(title_id_txt));

/* Where a species lives. A biotope that species live in cannot be deleted (BIOTOPE_FAMILY). */
create table species_biotope (
    kingdom_id   integer not null,
    family_id    integer not null,
    genus_id     integer not null,
    species_id   integer not null,
    continent_id integer not null,
    biotope_id   integer not null,
    constraint xpkspecies_biotope primary key (kingdom_id, family_id, genus_id, species_id,
                                               continent_id, biotope_id),
    constraint species_biotope_species foreign key (kingdom_id, family_id, genus_id, species_id)
        references species (kingdom_id, family_id, genus_id, species_id) on delete cascade,
    constraint biotope_family foreign key (continent_id, biotope_id)
        references biotope (continent_id, biotope_id)
);

/*
 * Water types: a minimum and a maximum per water parameter. Only rows of type 0 are water types
 * that can be assigned to species; master_data = 1 marks the delivered ones, which stay.
 */
create table water (
    water_id        integer not null,
    type_id         smallint default 0 not null,
    title           varchar(64) not null,
    master_data     smallint default 0 not null,
    min_ph          decimal(9,2),
    max_ph          decimal(9,2),
    min_gh          integer,
    max_gh          integer,
    min_kh          integer,
    max_kh          integer,
    min_t           decimal(9,2),
    max_t           decimal(9,2),
    min_no2         decimal(9,2),
    max_no2         decimal(9,2),
    min_no3         decimal(9,2),
    max_no3         decimal(9,2),
    min_co2         decimal(9,2),
    max_co2         decimal(9,2),
    min_o2          decimal(9,2),
    max_o2          decimal(9,2),
    min_cl          decimal(9,2),
    max_cl          decimal(9,2),
    min_cu          decimal(9,2),
    max_cu          decimal(9,2),
    min_fe          decimal(9,2),
    max_fe          decimal(9,2),
    min_nh3         decimal(9,2),
    max_nh3         decimal(9,2),
    min_po4         decimal(9,2),
    max_po4         decimal(9,2),
    min_sio2        decimal(9,2),
    max_sio2        decimal(9,2),
    min_conductance decimal(9,2),
    max_conductance decimal(9,2),
    constraint xpkwater primary key (water_id),
    constraint water_title check (trim(title) <> ''),
    constraint water_master_data check (master_data in (0, 1))
);
create index water_title_upper on water computed by (upper(title));

/* The water type of a species; the program reads and writes type 0, one per species. */
create table water_species (
    kingdom_id integer not null,
    family_id  integer not null,
    genus_id   integer not null,
    species_id integer not null,
    type_id    smallint default 0 not null,
    water_id   integer not null,
    constraint xpkwater_species primary key (kingdom_id, family_id, genus_id, species_id, type_id),
    constraint water_species_species foreign key (kingdom_id, family_id, genus_id, species_id)
        references species (kingdom_id, family_id, genus_id, species_id) on delete cascade,
    constraint water_species_water foreign key (water_id) references water (water_id)
);
create index water_species_water_id on water_species (water_id);
commit;

create view vw_synonym (synonym_id, kingdom_id, family_id, genus_id, species_id, latin) as
select s.synonym_id, s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.latin
  from species_synonym s;

create view vw_water (water_id, title, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                      min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_cl,
                      max_cl, min_cu, max_cu, min_fe, max_fe, min_nh3, max_nh3, min_po4, max_po4,
                      min_sio2, max_sio2, min_conductance, max_conductance) as
select w.water_id, w.title, w.min_ph, w.max_ph, w.min_gh, w.max_gh, w.min_kh, w.max_kh, w.min_t,
       w.max_t, w.min_no2, w.max_no2, w.min_no3, w.max_no3, w.min_co2, w.max_co2, w.min_o2,
       w.max_o2, w.min_cl, w.max_cl, w.min_cu, w.max_cu, w.min_fe, w.max_fe, w.min_nh3, w.max_nh3,
       w.min_po4, w.max_po4, w.min_sio2, w.max_sio2, w.min_conductance, w.max_conductance
  from water w
 where w.type_id = 0;
commit;

set term ^ ;

/* Taxonomy rows: id and article when none is given; names trimmed, empty texts stored as null. */
create trigger family_bi for family
active before insert position 0
as
begin
    if (new.family_id is null) then
        new.family_id = gen_id(gen_family_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

create trigger family_biu for family
active before insert or update position 1
as
begin
    new.latin = trim(new.latin);
    if (trim(new.title) = '') then
        new.title = null;
    if (trim(new.comment) = '') then
        new.comment = null;
end^

create trigger family_ad for family
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

create trigger genus_bi for genus
active before insert position 0
as
begin
    if (new.genus_id is null) then
        new.genus_id = gen_id(gen_genus_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

create trigger genus_biu for genus
active before insert or update position 1
as
begin
    new.latin = trim(new.latin);
    if (trim(new.title) = '') then
        new.title = null;
    if (trim(new.comment) = '') then
        new.comment = null;
end^

create trigger genus_ad for genus
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

create trigger species_bi for species
active before insert position 0
as
begin
    if (new.species_id is null) then
        new.species_id = gen_id(gen_species_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

/* Four levels only: a sub-species is never the parent of another. */
create trigger species_biu for species
active before insert or update position 1
as
begin
    new.latin = trim(new.latin);
    if (trim(new.title) = '') then
        new.title = null;
    if (trim(new.comment) = '') then
        new.comment = null;
    if (new.parent_species_id is not null
        and exists (select 1
                      from species p
                     where p.kingdom_id = new.kingdom_id
                       and p.family_id = new.family_id
                       and p.genus_id = new.genus_id
                       and p.species_id = new.parent_species_id
                       and p.parent_species_id is not null)) then
        exception excsubspeciesnesting;
end^

create trigger species_ad for species
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

/* A text as whole-word search compares it: punctuation made blanks, a blank at either end. */
create function fn_searchwords (txt varchar(2776))
returns varchar(2778)
as
begin
    return ' ' || replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
               txt, '.', ' '), ',', ' '), ';', ' '), ':', ' '), '!', ' '), '?', ' '), '(', ' '), ')', ' '),
               '"', ' '), '-', ' ') || ' ';
end^

/* Fields joined for the search columns: null counts as empty, the separator never stands inside. */
create function fn_searchjoin (a varchar(2000), b varchar(255), c varchar(255), d varchar(255))
returns varchar(2770)
as
begin
    return replace(coalesce(a, ''), ascii_char(1), ' ') || ascii_char(1)
           || replace(coalesce(b, ''), ascii_char(1), ' ') || ascii_char(1)
           || replace(coalesce(c, ''), ascii_char(1), ' ') || ascii_char(1)
           || replace(coalesce(d, ''), ascii_char(1), ' ');
end^

/* The words form keeps the separator between its own blanks, so a word ends at a field's end. */
create function fn_searchwordsof (txt varchar(2770))
returns varchar(2778)
as
begin
    return fn_searchwords(replace(txt, ascii_char(1), ' ' || ascii_char(1) || ' '));
end^

create trigger species_search_aiud for species
active after insert or update or delete position 10
as
declare variable txt varchar(2770);
begin
    if (not inserting) then
        if (deleting or old.kingdom_id <> new.kingdom_id or old.family_id <> new.family_id
            or old.genus_id <> new.genus_id or old.species_id <> new.species_id) then
        begin
            delete from species_search x
             where x.kingdom_id = old.kingdom_id and x.family_id = old.family_id
               and x.genus_id = old.genus_id and x.species_id = old.species_id;
            delete from species_search_forms x
             where x.kingdom_id = old.kingdom_id and x.family_id = old.family_id
               and x.genus_id = old.genus_id and x.species_id = old.species_id;
        end
    if (deleting) then
        exit;
    if (updating) then
        if (old.latin is not distinct from new.latin and old.title is not distinct from new.title
            and old.comment is not distinct from new.comment
            and old.parent_species_id is not distinct from new.parent_species_id
            and old.kingdom_id = new.kingdom_id and old.family_id = new.family_id
            and old.genus_id = new.genus_id and old.species_id = new.species_id) then
            exit;
    txt = fn_searchjoin(new.comment, new.latin, new.title, null);
    update or insert into species_search (kingdom_id, family_id, genus_id, species_id, parent_species_id,
                                          txt_upper)
    values (new.kingdom_id, new.family_id, new.genus_id, new.species_id, new.parent_species_id, upper(:txt))
    matching (kingdom_id, family_id, genus_id, species_id);
    update or insert into species_search_forms (kingdom_id, family_id, genus_id, species_id, txt, words,
                                                words_upper)
    values (new.kingdom_id, new.family_id, new.genus_id, new.species_id, :txt, fn_searchwordsof(:txt),
            upper(fn_searchwordsof(:txt)))
    matching (kingdom_id, family_id, genus_id, species_id);
end^

create trigger species_synonym_biu for species_synonym
active before insert or update position 0
as
begin
    if (new.synonym_id is null) then
        new.synonym_id = gen_id(gen_synonym_id, 1);
    new.latin = trim(new.latin);
end^

create trigger biotope_bi for biotope
active before insert position 0
as
begin
    if (new.biotope_id is null) then
        new.biotope_id = gen_id(gen_biotope_id, 1);
    if (new.article_id is null) then
    begin
        new.article_id = gen_id(gen_article_id, 1);
        insert into article (article_id) values (new.article_id);
    end
end^

create trigger biotope_biu for biotope
active before insert or update position 1
as
begin
    new.title_id_txt = trim(new.title_id_txt);
    if (trim(new.comment) = '') then
        new.comment = null;
end^

create trigger biotope_ad for biotope
active after delete position 0
as
begin
    delete from article a where a.article_id = old.article_id;
end^

/* Titles of water types are unique without regard to case. */
create trigger water_biu for water
active before insert or update position 0
as
begin
    if (new.water_id is null) then
        new.water_id = gen_id(gen_water_id, 1);
    new.title = trim(new.title);
    if (new.type_id = 0
        and exists (select 1
                      from water w
                     where upper(w.title) = upper(new.title)
                       and w.type_id = 0
                       and w.water_id <> new.water_id)) then
        exception excwaternameexists;
end^

create trigger water_bd for water
active before delete position 0
as
begin
    if (old.master_data = 1
        or exists (select 1 from water_species s where s.water_id = old.water_id)) then
        exception exccannotdeletemasterdata;
end^

/*
 * Whether an article has pictures. The pictures belong to the articles part of the database, which
 * replaces this body; until then no article has any.
 */
create function fn_articlehasimages (article_id integer)
returns smallint
as
begin
    return 0;
end^

/*
 * Whether the biotope filter restricts anything: only while it is on and some biotope is checked. A
 * filter with nothing checked holds nothing back, so a new lexicon is not empty and a new family
 * without species stays visible.
 */
create function fn_biotopefilter (filtered smallint)
returns smallint
as
begin
    if (coalesce(filtered, 0) <> 0 and exists (select 1 from biotope c where c.checked = 1)) then
        return 1;
    return 0;
end^

/*
 * Whether one species row passes the species tree's switches: with filtered, it or its parent
 * species lives in a checked biotope; with images_only, its article has pictures.
 */
create function fn_speciesmatch (
    kingdom_id        integer,
    family_id         integer,
    genus_id          integer,
    species_id        integer,
    parent_species_id integer,
    article_id        integer,
    filtered          smallint,
    images_only       smallint)
returns smallint
as
begin
    if (filtered <> 0
        and not exists (select 1
                          from species_biotope sb
                          join biotope b
                            on b.continent_id = sb.continent_id
                           and b.biotope_id = sb.biotope_id
                         where sb.kingdom_id = :kingdom_id
                           and sb.family_id = :family_id
                           and sb.genus_id = :genus_id
                           and (sb.species_id = :species_id or sb.species_id = :parent_species_id)
                           and b.checked = 1)) then
        return 0;
    if (images_only <> 0 and fn_articlehasimages(article_id) = 0) then
        return 0;
    return 1;
end^

/* The kingdoms with the number of their families. */
create procedure sp_getkingdom
returns (
    kingdom_id      integer,
    title_id        integer,
    childcount      integer,
    root_childcount integer)
as
begin
    select count(*) from kingdom into :root_childcount;
    for select k.kingdom_id, k.title_id
          from kingdom k
         order by k.kingdom_id
          into :kingdom_id, :title_id
    do
    begin
        select count(*) from family f where f.kingdom_id = :kingdom_id into :childcount;
        suspend;
    end
end^

/*
 * One layer of the species tree: the families of a kingdom (no family given), the genera of a
 * family (no genus), the species of a genus (no species) or the sub-species of a species.
 * childcount is the exact number of rows the layer below a row will return with the same
 * switches, root_childcount the number of rows of this layer. With a switch on, families, genera
 * and species without a passing entry below them are left out; a species is shown when it or one
 * of its sub-species passes, a sub-species when it passes itself. Rows come in the order of their
 * Latin names; only the keys are sorted, and the names and the comment, wide as they are declared,
 * are read per row, so that a genus of thousands of species does not sort megabytes.
 */
create procedure sp_getspeciestree (
    in_kingdom_id integer,
    in_family_id  integer,
    in_genus_id   integer,
    in_species_id integer,
    filtered      smallint,
    images_only   smallint)
returns (
    kingdom_id        integer,
    family_id         integer,
    genus_id          integer,
    species_id        integer,
    parent_species_id integer,
    latin             varchar(255),
    title             varchar(255),
    comment           varchar(2000),
    childcount        integer,
    article_id        integer,
    root_childcount   integer)
as
declare variable restricted smallint;
begin
    filtered = fn_biotopefilter(filtered);
    images_only = coalesce(images_only, 0);
    restricted = iif(filtered <> 0 or images_only <> 0, 1, 0);
    kingdom_id = in_kingdom_id;

    if (in_family_id is null) then
    begin
        select count(*)
          from family f
         where f.kingdom_id = :in_kingdom_id
           and (:restricted = 0
                or exists (select 1
                             from species r
                            where r.kingdom_id = f.kingdom_id
                              and r.family_id = f.family_id
                              and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id, r.species_id,
                                                  r.parent_species_id, r.article_id, :filtered,
                                                  :images_only) = 1))
          into :root_childcount;
        genus_id = 0;
        species_id = 0;
        parent_species_id = 0;
        for select f.family_id, f.article_id
              from family f
             where f.kingdom_id = :in_kingdom_id
               and (:restricted = 0
                    or exists (select 1
                                 from species r
                                where r.kingdom_id = f.kingdom_id
                                  and r.family_id = f.family_id
                                  and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id,
                                                      r.species_id, r.parent_species_id,
                                                      r.article_id, :filtered, :images_only) = 1))
             order by f.latin
              into :family_id, :article_id
        do
        begin
            select f.latin, f.title, f.comment from family f
             where f.kingdom_id = :in_kingdom_id and f.family_id = :family_id
              into :latin, :title, :comment;
            select count(*)
              from genus g
             where g.kingdom_id = :in_kingdom_id
               and g.family_id = :family_id
               and (:restricted = 0
                    or exists (select 1
                                 from species r
                                where r.kingdom_id = g.kingdom_id
                                  and r.family_id = g.family_id
                                  and r.genus_id = g.genus_id
                                  and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id,
                                                      r.species_id, r.parent_species_id,
                                                      r.article_id, :filtered, :images_only) = 1))
              into :childcount;
            suspend;
        end
    end
    else if (in_genus_id is null) then
    begin
        family_id = in_family_id;
        select count(*)
          from genus g
         where g.kingdom_id = :in_kingdom_id
           and g.family_id = :in_family_id
           and (:restricted = 0
                or exists (select 1
                             from species r
                            where r.kingdom_id = g.kingdom_id
                              and r.family_id = g.family_id
                              and r.genus_id = g.genus_id
                              and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id, r.species_id,
                                                  r.parent_species_id, r.article_id, :filtered,
                                                  :images_only) = 1))
          into :root_childcount;
        species_id = 0;
        parent_species_id = 0;
        for select g.genus_id, g.article_id
              from genus g
             where g.kingdom_id = :in_kingdom_id
               and g.family_id = :in_family_id
               and (:restricted = 0
                    or exists (select 1
                                 from species r
                                where r.kingdom_id = g.kingdom_id
                                  and r.family_id = g.family_id
                                  and r.genus_id = g.genus_id
                                  and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id,
                                                      r.species_id, r.parent_species_id,
                                                      r.article_id, :filtered, :images_only) = 1))
             order by g.latin
              into :genus_id, :article_id
        do
        begin
            select g.latin, g.title, g.comment from genus g
             where g.kingdom_id = :in_kingdom_id and g.family_id = :in_family_id and g.genus_id = :genus_id
              into :latin, :title, :comment;
            select count(*)
              from species s
             where s.kingdom_id = :in_kingdom_id
               and s.family_id = :in_family_id
               and s.genus_id = :genus_id
               and s.parent_species_id is null
               and (:restricted = 0
                    or exists (select 1
                                 from species r
                                where r.kingdom_id = s.kingdom_id
                                  and r.family_id = s.family_id
                                  and r.genus_id = s.genus_id
                                  and (r.species_id = s.species_id or r.parent_species_id = s.species_id)
                                  and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id,
                                                      r.species_id, r.parent_species_id,
                                                      r.article_id, :filtered, :images_only) = 1))
              into :childcount;
            suspend;
        end
    end
    else if (in_species_id is null) then
    begin
        family_id = in_family_id;
        genus_id = in_genus_id;
        select count(*)
          from species s
         where s.kingdom_id = :in_kingdom_id
           and s.family_id = :in_family_id
           and s.genus_id = :in_genus_id
           and s.parent_species_id is null
           and (:restricted = 0
                or exists (select 1
                             from species r
                            where r.kingdom_id = s.kingdom_id
                              and r.family_id = s.family_id
                              and r.genus_id = s.genus_id
                              and (r.species_id = s.species_id or r.parent_species_id = s.species_id)
                              and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id, r.species_id,
                                                  r.parent_species_id, r.article_id, :filtered,
                                                  :images_only) = 1))
          into :root_childcount;
        parent_species_id = 0;
        for select s.species_id, s.article_id
              from species s
             where s.kingdom_id = :in_kingdom_id
               and s.family_id = :in_family_id
               and s.genus_id = :in_genus_id
               and s.parent_species_id is null
               and (:restricted = 0
                    or exists (select 1
                                 from species r
                                where r.kingdom_id = s.kingdom_id
                                  and r.family_id = s.family_id
                                  and r.genus_id = s.genus_id
                                  and (r.species_id = s.species_id or r.parent_species_id = s.species_id)
                                  and fn_speciesmatch(r.kingdom_id, r.family_id, r.genus_id,
                                                      r.species_id, r.parent_species_id,
                                                      r.article_id, :filtered, :images_only) = 1))
             order by s.latin
              into :species_id, :article_id
        do
        begin
            select s.latin, s.title, s.comment from species s
             where s.kingdom_id = :in_kingdom_id and s.family_id = :in_family_id
               and s.genus_id = :in_genus_id and s.species_id = :species_id
              into :latin, :title, :comment;
            select count(*)
              from species t
             where t.kingdom_id = :in_kingdom_id
               and t.family_id = :in_family_id
               and t.genus_id = :in_genus_id
               and t.parent_species_id = :species_id
               and (:restricted = 0
                    or fn_speciesmatch(t.kingdom_id, t.family_id, t.genus_id, t.species_id,
                                       t.parent_species_id, t.article_id, :filtered,
                                       :images_only) = 1)
              into :childcount;
            suspend;
        end
    end
    else
    begin
        family_id = in_family_id;
        genus_id = in_genus_id;
        parent_species_id = in_species_id;
        childcount = 0;
        select count(*)
          from species t
         where t.kingdom_id = :in_kingdom_id
           and t.family_id = :in_family_id
           and t.genus_id = :in_genus_id
           and t.parent_species_id = :in_species_id
           and (:restricted = 0
                or fn_speciesmatch(t.kingdom_id, t.family_id, t.genus_id, t.species_id,
                                   t.parent_species_id, t.article_id, :filtered, :images_only) = 1)
          into :root_childcount;
        for select t.species_id, t.article_id
              from species t
             where t.kingdom_id = :in_kingdom_id
               and t.family_id = :in_family_id
               and t.genus_id = :in_genus_id
               and t.parent_species_id = :in_species_id
               and (:restricted = 0
                    or fn_speciesmatch(t.kingdom_id, t.family_id, t.genus_id, t.species_id,
                                       t.parent_species_id, t.article_id, :filtered,
                                       :images_only) = 1)
             order by t.latin
              into :species_id, :article_id
        do
        begin
            select t.latin, t.title, t.comment from species t
             where t.kingdom_id = :in_kingdom_id and t.family_id = :in_family_id
               and t.genus_id = :in_genus_id and t.species_id = :species_id
              into :latin, :title, :comment;
            suspend;
        end
    end
end^

/*
 * The biotope tree: the continents (0 or null) with the number of their biotopes, or the
 * biotopes of one continent. A continent's title is its program-text number.
 */
create procedure sp_getbiotopetree (in_continent_id integer)
returns (
    continent_id    integer,
    biotope_id      integer,
    title           varchar(255),
    comment         varchar(2000),
    checked         smallint,
    childcount      integer,
    article_id      integer,
    root_childcount integer)
as
begin
    if (coalesce(in_continent_id, 0) = 0) then
    begin
        select count(*) from continent into :root_childcount;
        biotope_id = 0;
        checked = 0;
        for select c.continent_id, c.title_id, c.comment, c.article_id
              from continent c
             order by c.continent_id
              into :continent_id, :title, :comment, :article_id
        do
        begin
            select count(*) from biotope b where b.continent_id = :continent_id into :childcount;
            suspend;
        end
    end
    else
    begin
        select count(*) from biotope b where b.continent_id = :in_continent_id into :root_childcount;
        childcount = 0;
        for select b.continent_id, b.biotope_id, b.title_id_txt, b.comment, b.checked, b.article_id
              from biotope b
             where b.continent_id = :in_continent_id
             order by b.biotope_id
              into :continent_id, :biotope_id, :title, :comment, :checked, :article_id
        do
            suspend;
    end
end^

create procedure sp_getspeciesbiotope (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer,
    species_id integer)
returns (
    continent_id integer,
    biotope_id   integer)
as
begin
    for select sb.continent_id, sb.biotope_id
          from species_biotope sb
         where sb.kingdom_id = :kingdom_id
           and sb.family_id = :family_id
           and sb.genus_id = :genus_id
           and sb.species_id = :species_id
         order by sb.continent_id, sb.biotope_id
          into :continent_id, :biotope_id
    do
        suspend;
end^

create procedure sp_newfamily (
    kingdom_id   integer,
    latin        varchar(255),
    title        varchar(255),
    comment      varchar(2000),
    in_family_id integer)
returns (family_id integer)
as
begin
    family_id = coalesce(in_family_id, gen_id(gen_family_id, 1));
    insert into family (kingdom_id, family_id, latin, title, comment)
    values (:kingdom_id, :family_id, :latin, :title, :comment);
end^

create procedure sp_newgenus (
    kingdom_id  integer,
    family_id   integer,
    latin       varchar(255),
    title       varchar(255),
    comment     varchar(2000),
    in_genus_id integer)
returns (genus_id integer)
as
begin
    genus_id = coalesce(in_genus_id, gen_id(gen_genus_id, 1));
    insert into genus (kingdom_id, family_id, genus_id, latin, title, comment)
    values (:kingdom_id, :family_id, :genus_id, :latin, :title, :comment);
end^

create procedure sp_newspecies (
    kingdom_id        integer,
    family_id         integer,
    genus_id          integer,
    parent_species_id integer,
    latin             varchar(255),
    title             varchar(255),
    comment           varchar(2000),
    in_species_id     integer)
returns (species_id integer)
as
begin
    species_id = coalesce(in_species_id, gen_id(gen_species_id, 1));
    insert into species (kingdom_id, family_id, genus_id, species_id, parent_species_id, latin, title,
                         comment)
    values (:kingdom_id, :family_id, :genus_id, :species_id, :parent_species_id, :latin, :title,
            :comment);
end^

create procedure sp_updatefamily (
    kingdom_id integer,
    family_id  integer,
    latin      varchar(255),
    title      varchar(255),
    comment    varchar(2000))
as
begin
    update family f
       set f.latin = :latin, f.title = :title, f.comment = :comment
     where f.kingdom_id = :kingdom_id
       and f.family_id = :family_id;
end^

create procedure sp_updategenus (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer,
    latin      varchar(255),
    title      varchar(255),
    comment    varchar(2000))
as
begin
    update genus g
       set g.latin = :latin, g.title = :title, g.comment = :comment
     where g.kingdom_id = :kingdom_id
       and g.family_id = :family_id
       and g.genus_id = :genus_id;
end^

create procedure sp_updatespecies (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer,
    species_id integer,
    latin      varchar(255),
    title      varchar(255),
    comment    varchar(2000))
as
begin
    update species s
       set s.latin = :latin, s.title = :title, s.comment = :comment
     where s.kingdom_id = :kingdom_id
       and s.family_id = :family_id
       and s.genus_id = :genus_id
       and s.species_id = :species_id;
end^

/*
 * Deletes take the rows below along through the cascading keys; a stock row that references one
 * of the species makes the whole delete fail with STOCK_SPECIES.
 */
create procedure sp_deletefamily (
    kingdom_id integer,
    family_id  integer)
as
begin
    delete from family f
     where f.kingdom_id = :kingdom_id
       and f.family_id = :family_id;
end^

create procedure sp_deletegenus (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer)
as
begin
    delete from genus g
     where g.kingdom_id = :kingdom_id
       and g.family_id = :family_id
       and g.genus_id = :genus_id;
end^

create procedure sp_deletespecies (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer,
    species_id integer)
as
begin
    delete from species s
     where s.kingdom_id = :kingdom_id
       and s.family_id = :family_id
       and s.genus_id = :genus_id
       and s.species_id = :species_id;
end^

/* The insert procedure keeps the name it has always had. */
create procedure sp_newsysnonym (
    kingdom_id smallint,
    family_id  integer,
    genus_id   integer,
    species_id integer,
    latin      varchar(255))
returns (synonym_id integer)
as
begin
    synonym_id = gen_id(gen_synonym_id, 1);
    insert into species_synonym (synonym_id, kingdom_id, family_id, genus_id, species_id, latin)
    values (:synonym_id, :kingdom_id, :family_id, :genus_id, :species_id, :latin);
end^

create procedure sp_updatesynonym (
    synonym_id integer,
    latin      varchar(255))
as
begin
    update species_synonym s set s.latin = :latin where s.synonym_id = :synonym_id;
end^

create procedure sp_deletesynonym (synonym_id integer)
as
begin
    delete from species_synonym s where s.synonym_id = :synonym_id;
end^

create procedure sp_newbiotope (
    continent_id integer,
    title        varchar(255),
    comment      varchar(2000))
returns (biotope_id integer)
as
begin
    biotope_id = gen_id(gen_biotope_id, 1);
    insert into biotope (continent_id, biotope_id, title_id_txt, comment)
    values (:continent_id, :biotope_id, :title, :comment);
end^

create procedure sp_updatebiotope (
    continent_id integer,
    biotope_id   integer,
    title        varchar(255),
    comment      varchar(2000))
as
begin
    update biotope b
       set b.title_id_txt = :title, b.comment = :comment
     where b.continent_id = :continent_id
       and b.biotope_id = :biotope_id;
end^

create procedure sp_deletebiotope (
    continent_id integer,
    biotope_id   integer)
as
begin
    delete from biotope b
     where b.continent_id = :continent_id
       and b.biotope_id = :biotope_id;
end^

create procedure sp_checkbiotope (
    continent_id integer,
    biotope_id   integer,
    checked      smallint)
as
begin
    update biotope b
       set b.checked = iif(:checked = 0, 0, 1)
     where b.continent_id = :continent_id
       and b.biotope_id = :biotope_id;
end^

/* Assigning a biotope twice keeps one row. */
create procedure sp_insertspeciesbiotope (
    kingdom_id   integer,
    family_id    integer,
    genus_id     integer,
    species_id   integer,
    continent_id integer,
    biotope_id   integer)
as
begin
    update or insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id,
                                           biotope_id)
    values (:kingdom_id, :family_id, :genus_id, :species_id, :continent_id, :biotope_id)
    matching (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id);
end^

create procedure sp_deletespeciesbiotope (
    kingdom_id   integer,
    family_id    integer,
    genus_id     integer,
    species_id   integer,
    continent_id integer,
    biotope_id   integer)
as
begin
    delete from species_biotope sb
     where sb.kingdom_id = :kingdom_id
       and sb.family_id = :family_id
       and sb.genus_id = :genus_id
       and sb.species_id = :species_id
       and sb.continent_id = :continent_id
       and sb.biotope_id = :biotope_id;
end^

/* A species has one water type: a new assignment replaces the earlier one. */
create procedure sp_setspecieswater (
    kingdom_id integer,
    family_id  integer,
    genus_id   integer,
    species_id integer,
    water_id   integer)
as
begin
    update or insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id,
                                         water_id)
    values (:kingdom_id, :family_id, :genus_id, :species_id, 0, :water_id)
    matching (kingdom_id, family_id, genus_id, species_id, type_id);
end^

/* The writes of the water type grid; the new row's id comes back in water_id. */
create procedure sp_newwater (
    title           varchar(64),
    min_ph          decimal(9,2),
    max_ph          decimal(9,2),
    min_gh          integer,
    max_gh          integer,
    min_kh          integer,
    max_kh          integer,
    min_t           decimal(9,2),
    max_t           decimal(9,2),
    min_no2         decimal(9,2),
    max_no2         decimal(9,2),
    min_no3         decimal(9,2),
    max_no3         decimal(9,2),
    min_co2         decimal(9,2),
    max_co2         decimal(9,2),
    min_o2          decimal(9,2),
    max_o2          decimal(9,2),
    min_cl          decimal(9,2),
    max_cl          decimal(9,2),
    min_cu          decimal(9,2),
    max_cu          decimal(9,2),
    min_fe          decimal(9,2),
    max_fe          decimal(9,2),
    min_nh3         decimal(9,2),
    max_nh3         decimal(9,2),
    min_po4         decimal(9,2),
    max_po4         decimal(9,2),
    min_sio2        decimal(9,2),
    max_sio2        decimal(9,2),
    min_conductance decimal(9,2),
    max_conductance decimal(9,2))
returns (water_id integer)
as
begin
    water_id = gen_id(gen_water_id, 1);
    insert into water (water_id, type_id, title, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh,
                       min_t, max_t, min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2,
                       max_o2, min_cl, max_cl, min_cu, max_cu, min_fe, max_fe, min_nh3, max_nh3,
                       min_po4, max_po4, min_sio2, max_sio2, min_conductance, max_conductance)
    values (:water_id, 0, :title, :min_ph, :max_ph, :min_gh, :max_gh, :min_kh, :max_kh, :min_t,
            :max_t, :min_no2, :max_no2, :min_no3, :max_no3, :min_co2, :max_co2, :min_o2, :max_o2,
            :min_cl, :max_cl, :min_cu, :max_cu, :min_fe, :max_fe, :min_nh3, :max_nh3, :min_po4,
            :max_po4, :min_sio2, :max_sio2, :min_conductance, :max_conductance);
end^

create procedure sp_updatewater (
    water_id        integer,
    title           varchar(64),
    min_ph          decimal(9,2),
    max_ph          decimal(9,2),
    min_gh          integer,
    max_gh          integer,
    min_kh          integer,
    max_kh          integer,
    min_t           decimal(9,2),
    max_t           decimal(9,2),
    min_no2         decimal(9,2),
    max_no2         decimal(9,2),
    min_no3         decimal(9,2),
    max_no3         decimal(9,2),
    min_co2         decimal(9,2),
    max_co2         decimal(9,2),
    min_o2          decimal(9,2),
    max_o2          decimal(9,2),
    min_cl          decimal(9,2),
    max_cl          decimal(9,2),
    min_cu          decimal(9,2),
    max_cu          decimal(9,2),
    min_fe          decimal(9,2),
    max_fe          decimal(9,2),
    min_nh3         decimal(9,2),
    max_nh3         decimal(9,2),
    min_po4         decimal(9,2),
    max_po4         decimal(9,2),
    min_sio2        decimal(9,2),
    max_sio2        decimal(9,2),
    min_conductance decimal(9,2),
    max_conductance decimal(9,2))
as
begin
    update water w
       set w.title = :title,
           w.min_ph = :min_ph, w.max_ph = :max_ph,
           w.min_gh = :min_gh, w.max_gh = :max_gh,
           w.min_kh = :min_kh, w.max_kh = :max_kh,
           w.min_t = :min_t, w.max_t = :max_t,
           w.min_no2 = :min_no2, w.max_no2 = :max_no2,
           w.min_no3 = :min_no3, w.max_no3 = :max_no3,
           w.min_co2 = :min_co2, w.max_co2 = :max_co2,
           w.min_o2 = :min_o2, w.max_o2 = :max_o2,
           w.min_cl = :min_cl, w.max_cl = :max_cl,
           w.min_cu = :min_cu, w.max_cu = :max_cu,
           w.min_fe = :min_fe, w.max_fe = :max_fe,
           w.min_nh3 = :min_nh3, w.max_nh3 = :max_nh3,
           w.min_po4 = :min_po4, w.max_po4 = :max_po4,
           w.min_sio2 = :min_sio2, w.max_sio2 = :max_sio2,
           w.min_conductance = :min_conductance, w.max_conductance = :max_conductance
     where w.water_id = :water_id
       and w.type_id = 0;
end^

create procedure sp_deletewater (water_id integer)
as
begin
    delete from water w where w.water_id = :water_id and w.type_id = 0;
end^

set term ; ^
commit;

/* The fixed lists: kingdoms (texts 5008-5010) and continents (texts 5001-5007). */
insert into kingdom (kingdom_id, title_id) values (1, 5008);
insert into kingdom (kingdom_id, title_id) values (2, 5009);
insert into kingdom (kingdom_id, title_id) values (3, 5010);

insert into continent (continent_id, title_id) values (1, 5001);
insert into continent (continent_id, title_id) values (2, 5002);
insert into continent (continent_id, title_id) values (3, 5003);
insert into continent (continent_id, title_id) values (4, 5004);
insert into continent (continent_id, title_id) values (5, 5005);
insert into continent (continent_id, title_id) values (6, 5006);
insert into continent (continent_id, title_id) values (7, 5007);
commit;
