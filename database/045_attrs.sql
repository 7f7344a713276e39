/*
 * Species attributes: categories with a value type, optionally bound to one kingdom, and one value
 * per species entry and category. Values are stored as typed; numbers also as a number, so that
 * searches compare them as numbers.
 *
 * Categories with an id of 5000 or less are delivered; their title is a program-text number. The
 * keeper's own categories start at 5001 and carry their title as text.
 */

create exception excattrvalue 'The value does not fit the type of the attribute.';
create exception excattrkingdom 'The attribute is not valid for the kingdom of this species.';

create sequence gen_speciesattrcat_id;
alter sequence gen_speciesattrcat_id restart with 5000;
create sequence gen_speciesattr_id;

/* The four value types; title_id and cmt_id are program-text numbers. */
create table attrtyp (
    id       integer not null,
    title_id integer not null,
    cmt_id   integer not null,
    constraint xpkattrtyp primary key (id)
);

create table speciesattrcat (
    id          integer not null,
    attr_typ_id integer not null,
    title       varchar(255) not null,
    comment     varchar(255),
    kingdom_id  integer,
    constraint xpkspeciesattrcat primary key (id),
    constraint speciesattrcat_typ foreign key (attr_typ_id) references attrtyp (id),
    constraint speciesattrcat_kingdom foreign key (kingdom_id) references kingdom (kingdom_id),
    constraint speciesattrcat_title check (trim(title) <> '')
);

/* One name once, whatever its letter case. */
create unique index xak1speciesattrcat on speciesattrcat computed by (upper(trim(title)));

create table speciesattr (
    attr_id        integer not null,
    kingdom_id     integer not null,
    family_id      integer not null,
    genus_id       integer not null,
    species_id     integer not null,
    specattrcat_id integer not null,
    val            varchar(1000) not null,
    num_val        double precision,
    constraint xpkspeciesattr primary key (attr_id),
    constraint speciesattr_species foreign key (kingdom_id, family_id, genus_id, species_id)
        references species (kingdom_id, family_id, genus_id, species_id) on delete cascade,
    constraint speciesattr_cat foreign key (specattrcat_id) references speciesattrcat (id) on delete cascade
);

create unique index xak1speciesattr on speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id);
create index speciesattr_cat_num on speciesattr (specattrcat_id, num_val);

/*
 * The attribute conditions of one species search, written by the search before it runs and read by
 * sp_searchspecies in the same transaction. rule_id: 0 =, 1 <, 2 >, 3 <=, 4 >=, 5 <>.
 */
create global temporary table search_attr_cond (
    cat_id  integer not null,
    typ     smallint not null,
    rule_id smallint not null,
    num_val double precision,
    txt     varchar(255)
) on commit delete rows;

create view vw_speciesattrcat (id, attr_typ_id, title, comment, kingdom_id) as
    select id, attr_typ_id, title, comment, kingdom_id from speciesattrcat;

set term ^;

create trigger speciesattrcat_bi for speciesattrcat
active before insert position 0
as
begin
    if (new.id is null) then
        new.id = gen_id(gen_speciesattrcat_id, 1);
    new.title = trim(new.title);
end^

create trigger speciesattrcat_bu for speciesattrcat
active before update position 0
as
begin
    new.title = trim(new.title);
end^

create trigger speciesattr_bi for speciesattr
active before insert position 0
as
begin
    if (new.attr_id is null) then
        new.attr_id = gen_id(gen_speciesattr_id, 1);
end^

/*
 * A value as the number it stands for: integers with an optional sign, decimals with a point or a
 * comma, yes/no as 1 or 0. Anything else raises excattrvalue; text (type 1) gives null.
 */
create function fn_attrnumber (attr_typ_id integer, val varchar(1000))
returns double precision
as
declare variable v varchar(1000);
begin
    v = trim(val);
    if (attr_typ_id = 1) then
        return null;
    if (attr_typ_id = 2 and v similar to '[\+\-]?[0-9]{1,9}' escape '\') then
        return cast(v as integer);
    if (attr_typ_id = 3 and v in ('0', '1')) then
        return cast(v as integer);
    if (attr_typ_id = 4 and v similar to '[\+\-]?([0-9]{1,15}([.,][0-9]{0,15})?|[.,][0-9]{1,15})' escape '\') then
        return cast(replace(v, ',', '.') as double precision);
    exception excattrvalue;
end^

/* The categories for the category list, the program's first, then the keeper's by title. */
create procedure sp_getattrs
returns (id integer, attr_typ_id integer, title varchar(255), comment varchar(255), kingdom_id integer,
         attrtyp_title_id integer)
as
begin
    for select a.id, a.attr_typ_id, a.title, a.comment, a.kingdom_id, t.title_id
          from speciesattrcat a
          join attrtyp t on t.id = a.attr_typ_id
         order by case when a.id <= 5000 then 0 else 1 end, case when a.id <= 5000 then a.id else 0 end,
                  upper(a.title)
          into :id, :attr_typ_id, :title, :comment, :kingdom_id, :attrtyp_title_id
    do
        suspend;
end^

/* One row per category valid for the entry's kingdom, with the stored value when there is one. */
create procedure sp_getspecattr (kingdom_id integer, family_id integer, genus_id integer, species_id integer)
returns (attr_id integer, specattrcat_id integer, attr_typ_id integer, title varchar(255), val varchar(1000))
as
begin
    for select v.attr_id, a.id, a.attr_typ_id, a.title, v.val
          from speciesattrcat a
          left join speciesattr v
            on v.specattrcat_id = a.id
           and v.kingdom_id = :kingdom_id
           and v.family_id = :family_id
           and v.genus_id = :genus_id
           and v.species_id = :species_id
         where a.kingdom_id is null or a.kingdom_id = :kingdom_id
         order by case when a.id <= 5000 then 0 else 1 end, case when a.id <= 5000 then a.id else 0 end,
                  upper(a.title)
          into :attr_id, :specattrcat_id, :attr_typ_id, :title, :val
    do
        suspend;
end^

/*
 * Stores one value: an empty value removes it. A value is found by its entry and category, so a
 * second edit of a new value changes it instead of adding another.
 */
create procedure sp_editspecattr (
    kingdom_id     integer,
    genus_id       integer,
    family_id      integer,
    species_id     integer,
    specattrcat_id integer,
    attr_id        integer,
    val            blob sub_type text)
returns (inout_attr_id integer)
as
declare variable typ integer;
declare variable cat_kingdom integer;
declare variable v varchar(1000);
declare variable n double precision;
begin
    select a.attr_typ_id, a.kingdom_id from speciesattrcat a where a.id = :specattrcat_id
      into :typ, :cat_kingdom;
    if (typ is null or (cat_kingdom is not null and cat_kingdom <> kingdom_id)) then
        exception excattrkingdom;
    v = trim(substring(val from 1 for 1000));
    inout_attr_id = null;
    select v.attr_id
      from speciesattr v
     where v.kingdom_id = :kingdom_id
       and v.family_id = :family_id
       and v.genus_id = :genus_id
       and v.species_id = :species_id
       and v.specattrcat_id = :specattrcat_id
      into :inout_attr_id;
    if (v is null or v = '') then
    begin
        delete from speciesattr where attr_id = :inout_attr_id;
        inout_attr_id = null;
        exit;
    end
    n = fn_attrnumber(typ, v);
    if (inout_attr_id is null) then
        insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val, num_val)
        values (:kingdom_id, :family_id, :genus_id, :species_id, :specattrcat_id, :v, :n)
        returning attr_id into :inout_attr_id;
    else
        update speciesattr set val = :v, num_val = :n where attr_id = :inout_attr_id;
end^

/* A delivered value, by the species' Latin name; unknown names are skipped. */
create procedure sp_setattrbylatin (latin varchar(255), specattrcat_id integer, val varchar(1000))
as
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable s integer;
declare variable a integer;
begin
    for select s.kingdom_id, s.family_id, s.genus_id, s.species_id
          from species s
         where upper(s.latin) = upper(:latin)
          into :k, :f, :g, :s
    do
        execute procedure sp_editspecattr(:k, :g, :f, :s, :specattrcat_id, null, :val) returning_values :a;
end^

/*
 * Species whose Latin name, German name, comment or (bit 2, 4) synonym matches the pattern, and
 * that hold every attribute condition of search_attr_cond. An empty pattern matches every entry,
 * so that a search by attributes alone works. Bits 0 and 1 as in sp_searchmatch, also for text
 * conditions; numbers compare as numbers. The names and comment are read from species_search, in
 * the form the flags ask for; only the keys are sorted, the wide columns are read per hit.
 */
create procedure sp_searchspecies (pattern varchar(255), filtered smallint, search_param integer)
returns (kingdom_id integer, family_id integer, genus_id integer, species_id integer,
         parent_species_id integer, latin varchar(255), title varchar(255), comment varchar(2000))
as
declare variable conds integer;
declare variable any_text smallint;
declare variable bio smallint;
declare variable mode smallint;
declare variable synonyms smallint;
declare variable p varchar(259);
begin
    select count(*) from search_attr_cond into :conds;
    if (pattern is null or trim(pattern) = '') then
        any_text = 1;
    else
        any_text = 0;
    mode = bin_and(coalesce(search_param, 0), 3);
    synonyms = iif(bin_and(coalesce(search_param, 0), 4) <> 0, 1, 0);
    p = case mode when 0 then upper(pattern)
                  when 1 then pattern
                  when 2 then ' ' || trim(upper(pattern)) || ' '
                  else ' ' || trim(pattern) || ' ' end;
    bio = fn_biotopefilter(:filtered);
    /* Left joins keep species_search first: its conditions sift it before a species row is read. */
    for select x.kingdom_id, x.family_id, x.genus_id, x.species_id
          from species_search x
          left join species s on s.kingdom_id = x.kingdom_id and s.family_id = x.family_id
                             and s.genus_id = x.genus_id and s.species_id = x.species_id
         where (:any_text = 1
                or (:mode = 0 and position(:p in x.txt_upper) > 0)
                or (:mode <> 0
                    and exists (select 1
                                  from species_search_forms w
                                 where w.kingdom_id = x.kingdom_id and w.family_id = x.family_id
                                   and w.genus_id = x.genus_id and w.species_id = x.species_id
                                   and position(:p in case :mode when 1 then w.txt
                                                                 when 2 then w.words_upper
                                                                 else w.words end) > 0))
                or (:synonyms = 1
                    and exists (select 1
                                  from species_synonym y
                                 where y.kingdom_id = x.kingdom_id
                                   and y.family_id = x.family_id
                                   and y.genus_id = x.genus_id
                                   and y.species_id = x.species_id
                                   and position(:p in case :mode when 0 then upper(y.latin)
                                                                 when 1 then y.latin
                                                                 when 2 then upper(fn_searchwords(y.latin))
                                                                 else fn_searchwords(y.latin) end) > 0)))
           and (:conds = 0
                or not exists (select 1
                                 from search_attr_cond c
                                where not exists (select 1
                                                    from speciesattr a
                                                   where a.kingdom_id = x.kingdom_id
                                                     and a.family_id = x.family_id
                                                     and a.genus_id = x.genus_id
                                                     and a.species_id = x.species_id
                                                     and a.specattrcat_id = c.cat_id
                                                     and ((c.typ <> 1
                                                           and ((c.rule_id = 0 and a.num_val = c.num_val)
                                                                or (c.rule_id = 1 and a.num_val < c.num_val)
                                                                or (c.rule_id = 2 and a.num_val > c.num_val)
                                                                or (c.rule_id = 3 and a.num_val <= c.num_val)
                                                                or (c.rule_id = 4 and a.num_val >= c.num_val)
                                                                or (c.rule_id = 5 and a.num_val <> c.num_val)))
                                                          or (c.typ = 1
                                                              and exists (select 1
                                                                            from sp_searchmatch(a.val, c.txt,
                                                                                                :search_param) m
                                                                           where m.hit = 1))))))
           and (:bio = 0
                or exists (select 1
                             from species_biotope sb
                             join biotope b on b.continent_id = sb.continent_id and b.biotope_id = sb.biotope_id
                            where sb.kingdom_id = x.kingdom_id
                              and sb.family_id = x.family_id
                              and sb.genus_id = x.genus_id
                              and (sb.species_id = x.species_id or sb.species_id = x.parent_species_id)
                              and b.checked = 1))
         order by upper(s.latin), x.kingdom_id, x.family_id, x.genus_id, x.species_id
          into :kingdom_id, :family_id, :genus_id, :species_id
    do
    begin
        select coalesce(s.parent_species_id, 0), s.latin, s.title, s.comment
          from species s
         where s.kingdom_id = :kingdom_id and s.family_id = :family_id
           and s.genus_id = :genus_id and s.species_id = :species_id
          into :parent_species_id, :latin, :title, :comment;
        suspend;
    end
end^

set term ;^
commit;

insert into attrtyp (id, title_id, cmt_id) values (1, 870, 874);
insert into attrtyp (id, title_id, cmt_id) values (2, 871, 875);
insert into attrtyp (id, title_id, cmt_id) values (3, 872, 876);
insert into attrtyp (id, title_id, cmt_id) values (4, 873, 877);
commit;
