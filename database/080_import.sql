/*
 * Taking over another database file of the program. Each sp_imp_* procedure reads one kind of row
 * from the other file through execute statement ... on external data source, whose name is only
 * ever the parameter db, never part of a statement's text. The program runs them in a fixed order
 * in one transaction; table import maps the other file's ids to the rows they became here, so later
 * steps find parents, tanks and species.
 *
 * Nothing that must be unique is doubled: a species of the same Latin name, a family, genus,
 * biotope, water type, attribute, event type, catalogue entry (by key, else by name) or contact (by
 * name) that exists already is used as it is. A tank whose name exists already counts as the same
 * tank and is left as it is, with its equipment, diary, stock and tasks: importing a file twice
 * adds nothing the second time.
 */

/*
 * kind: 1 biotope, 2 water type, 3 attribute, 4 family, 5 genus, 6 species, 7 contact, 8 filter,
 * 9 heater, 10 lamp, 11 misc, 12 tank, 13 event type, 14 stock version, 15 stock event,
 * 16 recurrence, 17 article. dst_k/dst_f/dst_g carry the rest of a taxonomy key (a biotope's continent in dst_k,
 * a stock version's article in dst_k); is_new = 1 marks a row this import created. Its rows belong to
 * the import's transaction alone and end with it, also when it is rolled back.
 */
create global temporary table import (
    kind   smallint not null,
    src_id integer not null,
    dst_id integer not null,
    dst_k  integer,
    dst_f  integer,
    dst_g  integer,
    is_new smallint default 0 not null,
    constraint xpkimport primary key (kind, src_id)
) on commit delete rows;
commit;

set term ^ ;

/* The id a row of the other file became here; null when it was not taken over. */
create function fn_imp_id (kind smallint, src_id integer)
returns integer
as
begin
    return (select i.dst_id from import i where i.kind = :kind and i.src_id = :src_id);
end^

/* 1 when the other file's tank was created by this import (its rows follow it), else 0. */
create function fn_imp_newtank (src_id integer)
returns smallint
as
begin
    return coalesce((select i.is_new from import i where i.kind = 12 and i.src_id = :src_id), 0);
end^

/*
 * The text of an article of the other file for the article of a row made here; the mapping lets
 * the pictures follow and the program clean the text as every save does. The reading procedures
 * pass a null src_id for an article with neither text nor pictures: there is nothing to take.
 */
create procedure sp_imp_article (src_id integer, dst_id integer, content blob sub_type text)
as
begin
    if (src_id is null or dst_id is null) then
        exit;
    if (content is not null) then
        update article a set a.content = :content where a.article_id = :dst_id;
    update or insert into import (kind, src_id, dst_id, is_new) values (17, :src_id, :dst_id, 1)
    matching (kind, src_id);
end^

/*
 * Whether the file can be imported: result 1 with its version; 2 the file cannot be opened; 3 it
 * is no database of the program; 4 its version cannot be read; 7 it is this very database.
 */
create procedure sp_imp_db (db blob sub_type text)
returns (src_major_version integer, src_minor_version integer, result smallint)
as
declare variable src varchar(1000);
declare variable n integer;
declare variable opened smallint = 0;
declare variable src_name varchar(1000);
begin
    src = db;
    result = 2;
    src_major_version = -1;
    src_minor_version = -1;
    begin
        execute statement 'select count(*), rdb$get_context(''SYSTEM'', ''DB_NAME'') from rdb$relations
                            where rdb$relation_name = ''FINNDBINFO'''
            on external data source :src
            into :n, :src_name;
        opened = 1;
        when any do
            opened = 0;
    end
    if (opened = 0) then
        exit;
    if (src_name = rdb$get_context('SYSTEM', 'DB_NAME')) then
    begin
        result = 7;
        exit;
    end
    if (n = 0) then
    begin
        result = 3;
        exit;
    end
    begin
        execute statement 'select first 1 max_version, min_version from finndbinfo'
            on external data source :src
            into :src_major_version, :src_minor_version;
        when any do
        begin
            src_major_version = null;
        end
    end
    if (src_major_version is null or src_minor_version is null or src_major_version < 1
        or src_minor_version < 0) then
    begin
        src_major_version = -1;
        src_minor_version = -1;
        result = 4;
        exit;
    end
    result = 1;
end^

/* Contacts, the same by first name, last name and firm; 0 (nobody) and 1 (the keeper) are fixed. */
create procedure sp_imp_contact2 (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable dst integer;
declare variable is_new smallint;
declare variable firstname varchar(255);
declare variable lastname varchar(255);
declare variable firma varchar(255);
declare variable address varchar(255);
declare variable zip varchar(255);
declare variable city varchar(255);
declare variable country varchar(255);
declare variable phone varchar(255);
declare variable phone2 varchar(255);
declare variable mobil varchar(255);
declare variable email varchar(255);
declare variable www varchar(255);
declare variable cmt varchar(255);
begin
    src = db;
    for execute statement 'select client_id, firstname, lastname, firma, address, zip, city, country, phone,
                                  phone2, mobil, email, www, comment
                             from client order by client_id'
        on external data source :src
        into :id, :firstname, :lastname, :firma, :address, :zip, :city, :country, :phone, :phone2, :mobil,
             :email, :www, :cmt
    do
    begin
        is_new = 0;
        dst = null;
        if (id <= 1) then
            dst = id;
        else
            select first 1 c.client_id
              from client c
             where c.client_id > 1
               and upper(trim(coalesce(c.firstname, ''))) = upper(trim(coalesce(:firstname, '')))
               and upper(trim(coalesce(c.lastname, ''))) = upper(trim(coalesce(:lastname, '')))
               and upper(trim(coalesce(c.firma, ''))) = upper(trim(coalesce(:firma, '')))
             order by c.client_id
              into :dst;
        if (dst is null) then
        begin
            insert into client (firstname, lastname, firma, address, zip, city, country, phone, phone2,
                                mobil, email, www, comment)
            values (:firstname, :lastname, :firma, :address, :zip, :city, :country, :phone, :phone2,
                    :mobil, :email, :www, :cmt)
            returning client_id into :dst;
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (7, :id, :dst, :is_new)
        matching (kind, src_id);
    end
end^

create procedure sp_imp_biotope (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable continent_id integer;
declare variable id integer;
declare variable title varchar(255);
declare variable cmt varchar(2000);
declare variable checked smallint;
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable dst integer;
declare variable dst_continent integer;
declare variable article_id integer;
declare variable is_new smallint;
begin
    src = db;
    for execute statement 'select b.continent_id, b.biotope_id, b.title_id_txt, b.comment, b.checked, a.content,
                                  iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = b.article_id),
                                      b.article_id, null)
                             from biotope b left join article a on a.article_id = b.article_id'
        on external data source :src
        into :continent_id, :id, :title, :cmt, :checked, :content, :src_article
    do
    begin
        is_new = 0;
        dst = null;
        select b.biotope_id, b.continent_id
          from biotope b
         where upper(b.title_id_txt) = upper(trim(:title))
          into :dst, :dst_continent;
        if (dst is null) then
        begin
            insert into biotope (continent_id, title_id_txt, comment, checked)
            values (:continent_id, :title, :cmt, :checked)
            returning biotope_id, continent_id, article_id into :dst, :dst_continent, :article_id;
            execute procedure sp_imp_article(:src_article, :article_id, :content);
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, dst_k, is_new)
        values (1, :id, :dst, :dst_continent, :is_new)
        matching (kind, src_id);
    end
end^

/* Water types that species can be given (type 0), the same by title. */
create procedure sp_imp_water2 (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable title varchar(64);
declare variable dst integer;
declare variable is_new smallint;
declare variable min_ph decimal(9,2);
declare variable max_ph decimal(9,2);
declare variable min_gh integer;
declare variable max_gh integer;
declare variable min_kh integer;
declare variable max_kh integer;
declare variable min_t decimal(9,2);
declare variable max_t decimal(9,2);
declare variable min_no2 decimal(9,2);
declare variable max_no2 decimal(9,2);
declare variable min_no3 decimal(9,2);
declare variable max_no3 decimal(9,2);
declare variable min_co2 decimal(9,2);
declare variable max_co2 decimal(9,2);
declare variable min_o2 decimal(9,2);
declare variable max_o2 decimal(9,2);
declare variable min_cl decimal(9,2);
declare variable max_cl decimal(9,2);
declare variable min_cu decimal(9,2);
declare variable max_cu decimal(9,2);
declare variable min_fe decimal(9,2);
declare variable max_fe decimal(9,2);
declare variable min_nh3 decimal(9,2);
declare variable max_nh3 decimal(9,2);
declare variable min_po4 decimal(9,2);
declare variable max_po4 decimal(9,2);
declare variable min_sio2 decimal(9,2);
declare variable max_sio2 decimal(9,2);
declare variable min_cond decimal(9,2);
declare variable max_cond decimal(9,2);
begin
    src = db;
    for execute statement 'select water_id, title, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                                  min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2,
                                  min_cl, max_cl, min_cu, max_cu, min_fe, max_fe, min_nh3, max_nh3,
                                  min_po4, max_po4, min_sio2, max_sio2, min_conductance, max_conductance
                             from water where type_id = 0'
        on external data source :src
        into :id, :title, :min_ph, :max_ph, :min_gh, :max_gh, :min_kh, :max_kh, :min_t, :max_t, :min_no2,
             :max_no2, :min_no3, :max_no3, :min_co2, :max_co2, :min_o2, :max_o2, :min_cl, :max_cl, :min_cu,
             :max_cu, :min_fe, :max_fe, :min_nh3, :max_nh3, :min_po4, :max_po4, :min_sio2, :max_sio2,
             :min_cond, :max_cond
    do
    begin
        is_new = 0;
        dst = null;
        select first 1 w.water_id from water w
         where w.type_id = 0 and upper(w.title) = upper(trim(:title))
          into :dst;
        if (dst is null) then
        begin
            insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh,
                               min_t, max_t, min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2,
                               max_o2, min_cl, max_cl, min_cu, max_cu, min_fe, max_fe, min_nh3, max_nh3,
                               min_po4, max_po4, min_sio2, max_sio2, min_conductance, max_conductance)
            values (0, :title, 0, :min_ph, :max_ph, :min_gh, :max_gh, :min_kh, :max_kh, :min_t, :max_t,
                    :min_no2, :max_no2, :min_no3, :max_no3, :min_co2, :max_co2, :min_o2, :max_o2, :min_cl,
                    :max_cl, :min_cu, :max_cu, :min_fe, :max_fe, :min_nh3, :max_nh3, :min_po4, :max_po4,
                    :min_sio2, :max_sio2, :min_cond, :max_cond)
            returning water_id into :dst;
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (2, :id, :dst, :is_new)
        matching (kind, src_id);
    end
end^

/* Attribute definitions, the same by title. */
create procedure sp_imp_attr (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable typ integer;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable kingdom_id integer;
declare variable dst integer;
declare variable is_new smallint;
begin
    src = db;
    for execute statement 'select id, attr_typ_id, title, comment, kingdom_id from speciesattrcat order by id'
        on external data source :src
        into :id, :typ, :title, :cmt, :kingdom_id
    do
    begin
        is_new = 0;
        dst = null;
        select c.id from speciesattrcat c where upper(trim(c.title)) = upper(trim(:title)) into :dst;
        if (dst is null) then
        begin
            insert into speciesattrcat (attr_typ_id, title, comment, kingdom_id)
            values (:typ, :title, :cmt, :kingdom_id)
            returning id into :dst;
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (3, :id, :dst, :is_new)
        matching (kind, src_id);
    end
end^

/*
 * Families (kind 4) and genera (kind 5): the same by Latin name within the whole lexicon, except
 * the placeholder "?", which is the same only within its kingdom. A new genus goes into the family
 * its family became here.
 */
create procedure sp_imp_taxon (db blob sub_type text, kind smallint)
as
declare variable src varchar(1000);
declare variable kingdom_id integer;
declare variable family_id integer;
declare variable id integer;
declare variable latin varchar(255);
declare variable title varchar(255);
declare variable cmt varchar(2000);
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable dst integer;
declare variable dst_f integer;
declare variable article_id integer;
declare variable is_new smallint;
declare variable stmt varchar(1000);
begin
    src = db;
    stmt = decode(kind,
        4, 'select f.kingdom_id, null, f.family_id, f.latin, f.title, f.comment, a.content,
                   iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = f.article_id),
                                      f.article_id, null)
              from family f left join article a on a.article_id = f.article_id',
        5, 'select g.kingdom_id, g.family_id, g.genus_id, g.latin, g.title, g.comment, a.content,
                   iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = g.article_id),
                                      g.article_id, null)
              from genus g left join article a on a.article_id = g.article_id');
    for execute statement stmt
        on external data source :src
        into :kingdom_id, :family_id, :id, :latin, :title, :cmt, :content, :src_article
    do
    begin
        is_new = 0;
        dst = null;
        latin = trim(latin);
        if (kind = 4) then
            select f.family_id, f.kingdom_id from family f
             where iif(f.latin = '?', f.kingdom_id, 0) || ':' || upper(f.latin)
                   = iif(:latin = '?', :kingdom_id, 0) || ':' || upper(:latin)
              into :dst, :kingdom_id;
        else
            select g.genus_id, g.family_id, g.kingdom_id from genus g
             where iif(g.latin = '?', g.kingdom_id, 0) || ':' || upper(g.latin)
                   = iif(:latin = '?', :kingdom_id, 0) || ':' || upper(:latin)
              into :dst, :dst_f, :kingdom_id;
        if (dst is null) then
        begin
            if (kind = 4) then
                insert into family (kingdom_id, latin, title, comment)
                values (:kingdom_id, :latin, :title, :cmt)
                returning family_id, article_id into :dst, :article_id;
            else
            begin
                select i.dst_id, i.dst_k from import i where i.kind = 4 and i.src_id = :family_id
                  into :dst_f, :kingdom_id;
                insert into genus (kingdom_id, family_id, latin, title, comment)
                values (:kingdom_id, :dst_f, :latin, :title, :cmt)
                returning genus_id, article_id into :dst, :article_id;
            end
            execute procedure sp_imp_article(:src_article, :article_id, :content);
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, dst_k, dst_f, is_new)
        values (:kind, :id, :dst, :kingdom_id, :dst_f, :is_new)
        matching (kind, src_id);
    end
end^

create procedure sp_imp_family2 (db blob sub_type text)
as
begin
    execute procedure sp_imp_taxon(:db, 4);
end^

create procedure sp_imp_genus2 (db blob sub_type text)
as
begin
    execute procedure sp_imp_taxon(:db, 5);
end^

/*
 * Species before their sub-species, which live in the genus of their parent. A species that exists
 * here with neither text nor pictures in its article takes the article of the other file's.
 */
create procedure sp_imp_species2 (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable genus_id integer;
declare variable parent_id integer;
declare variable latin varchar(255);
declare variable title varchar(255);
declare variable cmt varchar(2000);
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable dst integer;
declare variable dst_k integer;
declare variable dst_f integer;
declare variable dst_g integer;
declare variable dst_parent integer;
declare variable article_id integer;
declare variable is_new smallint;
begin
    src = db;
    for execute statement 'select s.species_id, s.genus_id, s.parent_species_id, s.latin, s.title, s.comment,
                                  a.content, iif(a.content is not null or exists (select 1 from article_image ai
                                                                                 where ai.article_id = s.article_id),
                                                 s.article_id, null)
                             from species s left join article a on a.article_id = s.article_id
                            order by iif(s.parent_species_id is null, 0, 1), s.species_id'
        on external data source :src
        into :id, :genus_id, :parent_id, :latin, :title, :cmt, :content, :src_article
    do
    begin
        is_new = 0;
        dst = null;
        article_id = null;
        select s.species_id, s.kingdom_id, s.family_id, s.genus_id, s.article_id
          from species s
         where upper(s.latin) = upper(trim(:latin))
          into :dst, :dst_k, :dst_f, :dst_g, :article_id;
        if (dst is not null and src_article is not null
            and not exists (select 1 from article a
                             where a.article_id = :article_id and coalesce(trim(a.content), '') <> '')
            and not exists (select 1 from article_image ai where ai.article_id = :article_id)) then
            execute procedure sp_imp_article(:src_article, :article_id, :content);
        if (dst is null) then
        begin
            dst_parent = null;
            if (parent_id is not null) then
                select i.dst_id, i.dst_k, i.dst_f, i.dst_g
                  from import i
                 where i.kind = 6 and i.src_id = :parent_id
                  into :dst_parent, :dst_k, :dst_f, :dst_g;
            else
                select i.dst_k, i.dst_f, i.dst_id
                  from import i
                 where i.kind = 5 and i.src_id = :genus_id
                  into :dst_k, :dst_f, :dst_g;
            insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin, title, comment)
            values (:dst_k, :dst_f, :dst_g, :dst_parent, :latin, :title, :cmt)
            returning species_id, article_id into :dst, :article_id;
            execute procedure sp_imp_article(:src_article, :article_id, :content);
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, dst_k, dst_f, dst_g, is_new)
        values (6, :id, :dst, :dst_k, :dst_f, :dst_g, :is_new)
        matching (kind, src_id);
    end
end^

/*
 * The rows that hang on a species, by the kind of row they link it to: 1 its biotopes, 2 its water
 * type, 3 its attribute values, 6 its synonyms (a name, no other row). What the species has here
 * already stays: a water type or a value it has is not replaced, a link it has is not doubled.
 */
create procedure sp_imp_speclinks (db blob sub_type text, kind smallint)
as
declare variable src varchar(1000);
declare variable species_id integer;
declare variable other_id integer;
declare variable type_id smallint;
declare variable val varchar(1000);
declare variable num_val double precision;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable s integer;
declare variable o integer;
declare variable c integer;
declare variable stmt varchar(200);
begin
    src = db;
    stmt = decode(kind,
        1, 'select species_id, biotope_id, null, null, null from species_biotope',
        2, 'select species_id, water_id, type_id, null, null from water_species',
        3, 'select species_id, specattrcat_id, null, val, num_val from speciesattr',
        6, 'select species_id, null, null, latin, null from species_synonym order by synonym_id');
    for execute statement stmt
        on external data source :src
        into :species_id, :other_id, :type_id, :val, :num_val
    do
    begin
        s = null;
        o = null;
        select i.dst_id, i.dst_k, i.dst_f, i.dst_g from import i where i.kind = 6 and i.src_id = :species_id
          into :s, :k, :f, :g;
        if (kind = 6) then
            o = 0;
        else
            select i.dst_id, i.dst_k from import i where i.kind = :kind and i.src_id = :other_id into :o, :c;
        if (s is not null and o is not null) then
        begin
            if (kind = 1) then
            begin
                if (not exists (select 1 from species_biotope x
                                 where x.kingdom_id = :k and x.family_id = :f and x.genus_id = :g
                                   and x.species_id = :s and x.continent_id = :c and x.biotope_id = :o)) then
                    insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id,
                                                 biotope_id)
                    values (:k, :f, :g, :s, :c, :o);
            end
            else if (kind = 2) then
            begin
                if (not exists (select 1 from water_species x
                                 where x.kingdom_id = :k and x.family_id = :f and x.genus_id = :g
                                   and x.species_id = :s and x.type_id = :type_id)) then
                    insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
                    values (:k, :f, :g, :s, :type_id, :o);
            end
            else if (kind = 3) then
            begin
                if (not exists (select 1 from speciesattr x
                                 where x.kingdom_id = :k and x.family_id = :f and x.genus_id = :g
                                   and x.species_id = :s and x.specattrcat_id = :o)) then
                    insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val,
                                             num_val)
                    values (:k, :f, :g, :s, :o, :val, :num_val);
            end
            else if (not exists (select 1 from species_synonym x
                                  where x.kingdom_id = :k and x.family_id = :f and x.genus_id = :g
                                    and x.species_id = :s and upper(x.latin) = upper(trim(:val)))) then
                insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
                values (:k, :f, :g, :s, :val);
        end
    end
end^

create procedure sp_imp_specbiotope (db blob sub_type text)
as
begin
    execute procedure sp_imp_speclinks(:db, 1);
end^

create procedure sp_imp_specwater (db blob sub_type text)
as
begin
    execute procedure sp_imp_speclinks(:db, 2);
end^

create procedure sp_imp_specsynonym (db blob sub_type text)
as
begin
    execute procedure sp_imp_speclinks(:db, 6);
end^

create procedure sp_imp_specattr (db blob sub_type text)
as
begin
    execute procedure sp_imp_speclinks(:db, 3);
end^

/* The maker of a catalogue entry, found or made by name, and offered for the entry's category. */
create procedure sp_imp_manufacturer (title varchar(100), cat_id smallint)
returns (manufacturer_id smallint)
as
begin
    manufacturer_id = null;
    if (coalesce(trim(title), '') = '') then
        exit;
    select m.manufacturer_id from manufacturer m where upper(m.title) = upper(trim(:title))
      into :manufacturer_id;
    if (manufacturer_id is null) then
        insert into manufacturer (title) values (trim(:title)) returning manufacturer_id into :manufacturer_id;
    if (not exists (select 1 from manufacturer_intersect x
                     where x.manufacturer_id = :manufacturer_id and x.cat_id = :cat_id)) then
        insert into manufacturer_intersect (manufacturer_id, cat_id) values (:manufacturer_id, :cat_id);
end^

/*
 * One catalogue of equipment (kind 8 filters, 9 heater, 10 lamp, 11 miscellaneous); an entry is the
 * same by its key, else by its name.
 */
create procedure sp_imp_equipment (db blob sub_type text, kind smallint)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable power decimal(18,2);
declare variable tank_max integer;
declare variable keystr varchar(32);
declare variable maker varchar(100);
declare variable maker_id smallint;
declare variable type_id integer;
declare variable circulation integer;
declare variable volume decimal(18,2);
declare variable dst integer;
declare variable is_new smallint;
declare variable stmt varchar(1000);
begin
    src = db;
    stmt = decode(kind,
        8, 'select e.filter_id, e.title_id_txt, e.cmt_id_txt, e.power, e.tank_max_value, e.keystr, m.title,
                   e.type_id, e.circulation, e.volume
              from filters e left join manufacturer m on m.manufacturer_id = e.manufacturer_id',
        9, 'select e.heater_id, e.title_id_txt, e.cmt_id_txt, e.power, e.tank_max_value, e.keystr, m.title,
                   null, null, null
              from heater e left join manufacturer m on m.manufacturer_id = e.manufacturer_id',
        10, 'select e.lamp_id, e.title_id_txt, e.cmt_id_txt, e.power, e.tank_max_value, e.keystr, m.title,
                    null, null, null
               from lamp e left join manufacturer m on m.manufacturer_id = e.manufacturer_id',
        11, 'select e.misc_id, e.title_id_txt, e.cmt_id_txt, e.power, e.tank_max_value, e.keystr, m.title,
                    null, null, null
               from miscellaneous e left join manufacturer m on m.manufacturer_id = e.manufacturer_id');
    for execute statement stmt
        on external data source :src
        into :id, :title, :cmt, :power, :tank_max, :keystr, :maker, :type_id, :circulation, :volume
    do
    begin
        is_new = 0;
        dst = null;
        if (kind = 8) then
        begin
            select e.filter_id from filters e where e.keystr = :keystr into :dst;
            if (dst is null) then
                select e.filter_id from filters e where upper(e.title_id_txt) = upper(:title) into :dst;
        end
        else if (kind = 9) then
        begin
            select e.heater_id from heater e where e.keystr = :keystr into :dst;
            if (dst is null) then
                select e.heater_id from heater e where upper(e.title_id_txt) = upper(:title) into :dst;
        end
        else if (kind = 10) then
        begin
            select e.lamp_id from lamp e where e.keystr = :keystr into :dst;
            if (dst is null) then
                select e.lamp_id from lamp e where upper(e.title_id_txt) = upper(:title) into :dst;
        end
        else
        begin
            select e.misc_id from miscellaneous e where e.keystr = :keystr into :dst;
            if (dst is null) then
                select e.misc_id from miscellaneous e where upper(e.title_id_txt) = upper(:title) into :dst;
        end
        if (dst is null) then
        begin
            execute procedure sp_imp_manufacturer(:maker, :kind - 7) returning_values :maker_id;
            if (kind = 8) then
                insert into filters (type_id, title_id_txt, cmt_id_txt, circulation, manufacturer_id,
                                     tank_max_value, keystr, volume, power)
                values (coalesce((select t.type_id from filter_type t where t.type_id = :type_id), 1), :title,
                        :cmt, coalesce(:circulation, 0), :maker_id, :tank_max, :keystr, :volume, :power)
                returning filter_id into :dst;
            else if (kind = 9) then
                insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
                values (:title, :cmt, :power, :maker_id, :tank_max, :keystr)
                returning heater_id into :dst;
            else if (kind = 10) then
                insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
                values (:title, :cmt, :power, :maker_id, :tank_max, :keystr)
                returning lamp_id into :dst;
            else
                insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value,
                                           keystr)
                values (:title, :cmt, :power, :maker_id, :tank_max, :keystr)
                returning misc_id into :dst;
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (:kind, :id, :dst, :is_new)
        matching (kind, src_id);
    end
end^

create procedure sp_imp_filter (db blob sub_type text)
as
begin
    execute procedure sp_imp_equipment(:db, 8);
end^

create procedure sp_imp_heater (db blob sub_type text)
as
begin
    execute procedure sp_imp_equipment(:db, 9);
end^

create procedure sp_imp_lamp (db blob sub_type text)
as
begin
    execute procedure sp_imp_equipment(:db, 10);
end^

create procedure sp_imp_misc (db blob sub_type text)
as
begin
    execute procedure sp_imp_equipment(:db, 11);
end^

/*
 * Tanks with their article and electricity history. A tank whose name exists here is the same tank
 * and stays as it is: nothing that belongs to it is taken over again.
 */
create procedure sp_imp_tank (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable type_id smallint;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable len integer;
declare variable wid integer;
declare variable hei integer;
declare variable volume bigint;
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable dst integer;
declare variable article_id integer;
declare variable is_new smallint;
declare variable created date;
declare variable kwh decimal(18,3);
declare variable cost decimal(18,2);
begin
    src = db;
    for execute statement 'select t.tank_id, t.tanktype_id, t.title_id_txt, t.cmt_id_txt, t.tank_length,
                                  t.tank_width, t.tank_height, t.volume, a.content,
                                  iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = t.article_id),
                                      t.article_id, null)
                             from tanks t left join article a on a.article_id = t.article_id
                            order by t.tank_id'
        on external data source :src
        into :id, :type_id, :title, :cmt, :len, :wid, :hei, :volume, :content, :src_article
    do
    begin
        is_new = 0;
        dst = null;
        select t.tank_id from tanks t where upper(t.title_id_txt) = upper(:title) into :dst;
        if (dst is null) then
        begin
            insert into tanks (tanktype_id, title_id_txt, cmt_id_txt, tank_length, tank_width, tank_height,
                               volume)
            values (coalesce((select x.tanktype_id from tank_type x where x.tanktype_id = :type_id), 1),
                    :title, :cmt, :len, :wid, :hei, :volume)
            returning tank_id, article_id into :dst, :article_id;
            execute procedure sp_imp_article(:src_article, :article_id, :content);
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (12, :id, :dst, :is_new)
        matching (kind, src_id);
    end
    for execute statement 'select tank_id, created, kwh, cost from tank_power'
        on external data source :src
        into :id, :created, :kwh, :cost
    do
        if (fn_imp_newtank(:id) = 1) then
            insert into tank_power (tank_id, created, kwh, cost) values (fn_imp_id(12, :id), :created, :kwh, :cost);
end^

/* The equipment of the tanks this import created (kind as for sp_imp_equipment). */
create procedure sp_imp_tankequipment (db blob sub_type text, kind smallint)
as
declare variable src varchar(1000);
declare variable tank_id integer;
declare variable entry_id integer;
declare variable cnt smallint;
declare variable hours decimal(9,2);
declare variable t integer;
declare variable e integer;
declare variable stmt varchar(200);
begin
    src = db;
    stmt = decode(kind,
        8, 'select tank_id, filter_id, cnt, hours from tank_filters',
        9, 'select tank_id, heater_id, cnt, hours from tank_heater',
        10, 'select tank_id, lamp_id, cnt, hours from tank_lamps',
        11, 'select tank_id, misc_id, cnt, hours from tank_misc');
    for execute statement stmt
        on external data source :src
        into :tank_id, :entry_id, :cnt, :hours
    do
    begin
        if (fn_imp_newtank(:tank_id) = 1) then
        begin
            t = fn_imp_id(12, :tank_id);
            e = fn_imp_id(:kind, :entry_id);
            if (kind = 8) then
                insert into tank_filters (tank_id, filter_id, cnt, hours) values (:t, :e, :cnt, :hours);
            else if (kind = 9) then
                insert into tank_heater (tank_id, heater_id, cnt, hours) values (:t, :e, :cnt, :hours);
            else if (kind = 10) then
                insert into tank_lamps (tank_id, lamp_id, cnt, hours) values (:t, :e, :cnt, :hours);
            else
                insert into tank_misc (tank_id, misc_id, cnt, hours) values (:t, :e, :cnt, :hours);
        end
    end
end^

create procedure sp_imp_tankfilter (db blob sub_type text)
as
begin
    execute procedure sp_imp_tankequipment(:db, 8);
end^

create procedure sp_imp_tankheater (db blob sub_type text)
as
begin
    execute procedure sp_imp_tankequipment(:db, 9);
end^

create procedure sp_imp_tanklamp (db blob sub_type text)
as
begin
    execute procedure sp_imp_tankequipment(:db, 10);
end^

create procedure sp_imp_tankmisc (db blob sub_type text)
as
begin
    execute procedure sp_imp_tankequipment(:db, 11);
end^

/* The keeper's own event types (5000 and up), the same by title; the program's own are shared. */
create procedure sp_imp_eventtype (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable id integer;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable img_id integer;
declare variable dst integer;
declare variable is_new smallint;
begin
    src = db;
    for execute statement 'select type_id, title_id_txt, cmt_id_txt, img_id from event_type order by type_id'
        on external data source :src
        into :id, :title, :cmt, :img_id
    do
    begin
        is_new = 0;
        dst = null;
        if (id < 5000) then
            dst = id;
        else
            select t.type_id from event_type t where upper(trim(t.title_id_txt)) = upper(trim(:title)) into :dst;
        if (dst is null) then
        begin
            insert into event_type (title_id_txt, cmt_id_txt, img_id) values (:title, :cmt, :img_id)
            returning type_id into :dst;
            is_new = 1;
        end
        update or insert into import (kind, src_id, dst_id, is_new) values (13, :id, :dst, :is_new)
        matching (kind, src_id);
    end
end^

/*
 * Counts the events of the tanks this import created by day and type, as the events' trigger does
 * one by one for every other insert; the import's inserts leave it to this (ImportCountsLater).
 */
create procedure sp_imp_countevents
as
begin
    rdb$set_context('USER_TRANSACTION', 'ImportCountsLater', null);
    delete from event_day_count c
     where exists (select 1 from import i where i.kind = 12 and i.is_new = 1 and i.dst_id = c.tank_id);
    delete from event_type_count c
     where exists (select 1 from import i where i.kind = 12 and i.is_new = 1 and i.dst_id = c.tank_id);
    delete from event_tank_count c
     where exists (select 1 from import i where i.kind = 12 and i.is_new = 1 and i.dst_id = c.tank_id);
    insert into event_day_count (tank_id, created, cnt)
    select e.tank_id, e.created, count(*)
      from import i join events e on e.tank_id = i.dst_id
     where i.kind = 12 and i.is_new = 1
     group by e.tank_id, e.created;
    insert into event_type_count (tank_id, type_id, cnt)
    select e.tank_id, e.event_type_id, count(*)
      from import i join events e on e.tank_id = i.dst_id
     where i.kind = 12 and i.is_new = 1
     group by e.tank_id, e.event_type_id;
    insert into event_tank_count (tank_id, day_count, type_count)
    select c.tank_id, count(*), (select count(*) from event_type_count t where t.tank_id = c.tank_id)
      from import i join event_day_count c on c.tank_id = i.dst_id
     where i.kind = 12 and i.is_new = 1
     group by c.tank_id;
end^

/*
 * The search rows of the diary this import brought, written once its events and their parts are in:
 * the triggers would write each of them again for every part (ImportSearchLater).
 */
create procedure sp_imp_searchevents
as
declare variable event_id integer;
declare variable tank_id integer;
declare variable created date;
declare variable txt varchar(2770);
declare variable words varchar(2778);
declare variable part varchar(1024);
declare variable search_day date;
declare variable day_txt varchar(8000);
begin
    rdb$set_context('USER_TRANSACTION', 'ImportSearchLater', null);
    for select e.event_id, e.tank_id, e.created,
               fn_eventsearchtext(e.event_type_id, e.title, e.comment, c.caption, t.title_id_txt)
          from import i
               join events e on e.tank_id = i.dst_id
               join event_type t on t.type_id = e.event_type_id
               left join sp_geteventcaption(e.event_id) c on 1 = 1
         where i.kind = 12 and i.is_new = 1 and e.event_type_id not in (1, 2)
          into :event_id, :tank_id, :created, :txt
    do
    begin
        words = fn_searchwordsof(txt);
        insert into event_search (event_id, tank_id, created, txt_upper)
        values (:event_id, :tank_id, :created, upper(:txt));
        insert into event_search_forms (event_id, txt, words, words_upper)
        values (:event_id, :txt, :words, upper(:words));
    end
    /* The days joined in one walk down each new tank's rows, as sp_seteventsearchday joins one. */
    for select i.dst_id from import i where i.kind = 12 and i.is_new = 1 into :tank_id
    do
    begin
        search_day = null;
        for select x.created, x.txt_upper
              from event_search x
             where x.tank_id = :tank_id
             order by x.tank_id desc, x.created desc, x.event_id desc
              into :created, :part
        do
        begin
            if (search_day is distinct from created) then
            begin
                if (search_day is not null) then
                    insert into event_search_day (tank_id, created, txt_upper) values (:tank_id, :search_day, :day_txt);
                search_day = created;
                day_txt = '';
            end
            day_txt = fn_searchdayjoin(day_txt, part);
        end
        if (search_day is not null) then
            insert into event_search_day (tank_id, created, txt_upper) values (:tank_id, :search_day, :day_txt);
    end
end^

/*
 * The diary of the tanks this import created: every event but the stock changes, which come with
 * the stock, with the rows that carry its details.
 */
create procedure sp_imp_event (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable tank_id integer;
declare variable type_id integer;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable created date;
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable disease varchar(255);
declare variable filter_id integer;
declare variable volume integer;
declare variable addition varchar(255);
declare variable is_user smallint;
declare variable measured smallint;
declare variable ph decimal(9,2);
declare variable gh integer;
declare variable kh integer;
declare variable nh3 decimal(9,2);
declare variable t decimal(9,2);
declare variable cl decimal(9,2);
declare variable fe decimal(9,2);
declare variable co2 decimal(9,2);
declare variable cu decimal(9,2);
declare variable no3 decimal(9,2);
declare variable no2 decimal(9,2);
declare variable po4 decimal(9,2);
declare variable o2 decimal(9,2);
declare variable sio2 decimal(9,2);
declare variable redox decimal(9,2);
declare variable cond decimal(9,2);
declare variable event_id integer;
declare variable article_id integer;
declare variable last_tank integer = -1;
declare variable new_tank integer;
declare variable last_type integer = -1;
declare variable new_type integer;
begin
    src = db;
    rdb$set_context('USER_TRANSACTION', 'ImportCountsLater', '1');
    rdb$set_context('USER_TRANSACTION', 'ImportSearchLater', '1');
    for execute statement 'select e.tank_id, e.event_type_id, e.title, e.comment, e.created, a.content,
                                  d.name, c.filter_id, w.volume, x.name, iif(u.event_id is null, 0, 1),
                                  iif(m.event_id is null, 0, 1), m.ph, m.gh, m.kh, m.nh3, m.t, m.cl, m.fe,
                                  m.co2, m.cu, m.no3, m.no2, m.po4, m.o2, m.sio2, m.redox, m.conductance,
                                  iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = e.article_id),
                                      e.article_id, null)
                             from events e
                                  left join article a on a.article_id = e.article_id
                                  left join event_disease_outbreak d on d.event_id = e.event_id
                                  left join event_filter_cleaning c on c.event_id = e.event_id
                                  left join event_water_changed w on w.event_id = e.event_id
                                  left join event_water_additions x on x.event_id = e.event_id
                                  left join event_user u on u.event_id = e.event_id
                                  left join event_water_measuring m on m.event_id = e.event_id
                            where e.event_type_id not in (1, 2)
                            order by e.tank_id, e.event_id'
        on external data source :src
        into :tank_id, :type_id, :title, :cmt, :created, :content, :disease, :filter_id, :volume, :addition,
             :is_user, :measured, :ph, :gh, :kh, :nh3, :t, :cl, :fe, :co2, :cu, :no3, :no2, :po4, :o2, :sio2,
             :redox, :cond, :src_article
    do
    begin
        /* A tank's diary comes in one piece: its mapping is looked up once, not per event. */
        if (tank_id <> last_tank) then
        begin
            new_tank = null;
            select i.dst_id from import i where i.kind = 12 and i.src_id = :tank_id and i.is_new = 1
              into :new_tank;
            last_tank = tank_id;
        end
        if (type_id <> last_type) then
        begin
            new_type = fn_imp_id(13, :type_id);
            last_type = type_id;
        end
        if (new_tank is not null) then
        begin
            insert into events (tank_id, event_type_id, title, comment, created)
            values (:new_tank, :new_type, :title, :cmt, :created)
            returning event_id, article_id into :event_id, :article_id;
            execute procedure sp_imp_article(:src_article, :article_id, :content);
            if (disease is not null) then
                insert into event_disease_outbreak (event_id, name) values (:event_id, :disease);
            if (filter_id is not null) then
                insert into event_filter_cleaning (event_id, filter_id) values (:event_id, fn_imp_id(8, :filter_id));
            if (volume is not null) then
                insert into event_water_changed (event_id, volume) values (:event_id, :volume);
            if (addition is not null) then
                insert into event_water_additions (event_id, name) values (:event_id, :addition);
            if (is_user = 1) then
                insert into event_user (event_id) values (:event_id);
            if (measured = 1) then
                insert into event_water_measuring (event_id, water_id, ph, gh, kh, nh3, t, cl, fe, co2, cu, no3,
                                                   no2, po4, o2, sio2, redox, conductance)
                values (:event_id, gen_id(gen_water_id, 1), :ph, :gh, :kh, :nh3, :t, :cl, :fe, :co2, :cu, :no3,
                        :no2, :po4, :o2, :sio2, :redox, :cond);
        end
    end
    execute procedure sp_imp_countevents;
    execute procedure sp_imp_searchevents;
end^

/*
 * The stock of the tanks this import created, version by version with the stock events, their
 * details and counts as the other file has them; the versions of an entry share one article.
 */
create procedure sp_imp_stock (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable tank_id integer;
declare variable stock_id integer;
declare variable species_id integer;
declare variable prev_id integer;
declare variable cnt integer;
declare variable content blob sub_type text;
declare variable src_article integer;
declare variable src_event_article integer;
declare variable event_id integer;
declare variable type_id integer;
declare variable title varchar(255);
declare variable cmt varchar(255);
declare variable created date;
declare variable event_content blob sub_type text;
declare variable change_id integer;
declare variable client_id integer;
declare variable money decimal(18,2);
declare variable move_id integer;
declare variable t integer;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable s integer;
declare variable new_stock integer;
declare variable new_prev integer;
declare variable article_id integer;
declare variable new_event integer;
declare variable event_article integer;
declare variable sex_id smallint;
declare variable quality_id smallint;
declare variable delta integer;
declare variable avg_size integer;
begin
    src = db;
    for execute statement 'select s.tank_id, s.stock_id, s.species_id, s.prev_stock_id, s.cnt, a.content,
                                  e.event_id, e.event_type_id, e.title, e.comment, e.created, ea.content,
                                  es.change_id, es.client_id, es.money, es.move_event_id,
                                  iif(a.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = s.article_id),
                                      s.article_id, null),
                                  iif(ea.content is not null
                                      or exists (select 1 from article_image ai where ai.article_id = e.article_id),
                                      e.article_id, null)
                             from stock s
                                  join event_stock_changed es on es.tank_id = s.tank_id and es.stock_id = s.stock_id
                                  join events e on e.event_id = es.event_id
                                  left join article a on a.article_id = s.article_id
                                  left join article ea on ea.article_id = e.article_id
                            order by s.stock_id'
        on external data source :src
        into :tank_id, :stock_id, :species_id, :prev_id, :cnt, :content, :event_id, :type_id, :title, :cmt,
             :created, :event_content, :change_id, :client_id, :money, :move_id, :src_article,
             :src_event_article
    do
    begin
        if (fn_imp_newtank(:tank_id) = 1) then
        begin
            t = fn_imp_id(12, :tank_id);
            s = null;
            select i.dst_id, i.dst_k, i.dst_f, i.dst_g from import i where i.kind = 6 and i.src_id = :species_id
              into :s, :k, :f, :g;
            new_prev = null;
            article_id = null;
            if (prev_id is not null) then
                select i.dst_id, i.dst_k from import i where i.kind = 14 and i.src_id = :prev_id
                  into :new_prev, :article_id;
            new_stock = gen_id(gen_stock_id, 1);
            insert into stock (tank_id, stock_id, kingdom_id, family_id, genus_id, species_id, article_id,
                               prev_stock_id, cnt)
            values (:t, :new_stock, :k, :f, :g, :s, :article_id, :new_prev, :cnt)
            returning article_id into :article_id;
            if (new_prev is null) then
                execute procedure sp_imp_article(:src_article, :article_id, :content);
            else
                update stock x set x.next_stock_id = :new_stock where x.tank_id = :t and x.stock_id = :new_prev;
            update or insert into import (kind, src_id, dst_id, dst_k, is_new)
            values (14, :stock_id, :new_stock, :article_id, 1)
            matching (kind, src_id);

            insert into events (tank_id, event_type_id, title, comment, created)
            values (:t, :type_id, :title, :cmt, :created)
            returning event_id, article_id into :new_event, :event_article;
            execute procedure sp_imp_article(:src_event_article, :event_article, :event_content);
            insert into event_stock_changed (tank_id, stock_id, event_id, change_id, client_id, money)
            values (:t, :new_stock, :new_event, :change_id, fn_imp_id(7, :client_id), :money);
            update or insert into import (kind, src_id, dst_id, dst_f, is_new)
            values (15, :event_id, :new_event, :move_id, 1)
            matching (kind, src_id);
        end
    end

    /* The two halves of a move stay paired when both tanks came over. */
    for select i.dst_id, i.dst_f from import i where i.kind = 15 and i.dst_f is not null
        into :new_event, :move_id
    do
        update event_stock_changed es set es.move_event_id = fn_imp_id(15, :move_id)
         where es.event_id = :new_event;

    for execute statement 'select tank_id, stock_id, sex_id, quality_id, cnt from stock_count'
        on external data source :src
        into :tank_id, :stock_id, :sex_id, :quality_id, :cnt
    do
    begin
        new_stock = fn_imp_id(14, :stock_id);
        if (new_stock is not null) then
            insert into stock_count (tank_id, stock_id, sex_id, quality_id, cnt)
            values (fn_imp_id(12, :tank_id), :new_stock, :sex_id, :quality_id, :cnt);
    end

    for execute statement 'select tank_id, stock_id, event_id, sex_id, quality_id, delta_cnt, average_size
                             from stock_detail'
        on external data source :src
        into :tank_id, :stock_id, :event_id, :sex_id, :quality_id, :delta, :avg_size
    do
    begin
        new_stock = fn_imp_id(14, :stock_id);
        if (new_stock is not null) then
            insert into stock_detail (tank_id, stock_id, event_id, sex_id, quality_id, delta_cnt, average_size)
            values (fn_imp_id(12, :tank_id), :new_stock, fn_imp_id(15, :event_id), :sex_id, :quality_id, :delta,
                    :avg_size);
    end
end^

/* The tasks of the tanks this import created, with their recurrence rules. */
create procedure sp_imp_task2 (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable tank_id integer;
declare variable title varchar(255);
declare variable cmt varchar(2000);
declare variable due date;
declare variable finished smallint;
declare variable rec_id integer;
declare variable rec_type integer;
declare variable rithm integer;
declare variable dow integer;
declare variable dom integer;
declare variable new_rec integer;
begin
    src = db;
    for execute statement 'select t.tank_id, t.title, t.comment, t.due, t.finished, t.recurrence_id, r.type_id,
                                  r.rithm, r.dayofweek, r.dayofmonth
                             from tasks t left join recurrence r on r.recurrence_id = t.recurrence_id
                            order by t.task_id'
        on external data source :src
        into :tank_id, :title, :cmt, :due, :finished, :rec_id, :rec_type, :rithm, :dow, :dom
    do
    begin
        if (fn_imp_newtank(:tank_id) = 1) then
        begin
            new_rec = null;
            if (rec_id is not null) then
            begin
                new_rec = fn_imp_id(16, :rec_id);
                if (new_rec is null) then
                begin
                    new_rec = gen_id(gen_recurrence_id, 1);
                    insert into recurrence (recurrence_id, type_id, rithm, dayofweek, dayofmonth)
                    values (:new_rec, :rec_type, :rithm, :dow, :dom);
                    insert into import (kind, src_id, dst_id, is_new) values (16, :rec_id, :new_rec, 1);
                end
            end
            insert into tasks (tank_id, title, comment, due, finished, recurrence_id)
            values (fn_imp_id(12, :tank_id), :title, :cmt, :due, :finished, :new_rec);
        end
    end
end^

/* 1 when the data begins as every JPEG picture does; an empty or foreign blob is no picture. */
create function fn_imp_isjpeg (data blob sub_type binary)
returns smallint
as
begin
    if (data is null) then
        return 0;
    if (octet_length(data) < 4) then
        return 0;
    if (cast(substring(data from 1 for 3) as varchar(3) character set octets) <> x'FFD8FF') then
        return 0;
    return 1;
end^

/*
 * The pictures of the articles this import filled (kind 17), each a full-size picture with its
 * thumbnail under new ids, so new file names. A picture whose data is missing or no JPEG in the
 * other file, or that lacks its thumbnail, is left out and counted in missing; the rest come over.
 * The picture data is read one picture at a time, only for articles that came over.
 */
create procedure sp_imp_articleimage (db blob sub_type text)
returns (missing integer)
as
declare variable src varchar(1000);
declare variable src_article integer;
declare variable full_id integer;
declare variable thumb_id integer;
declare variable last_full integer = -1;
declare variable full_ok smallint = 0;
declare variable dst_article integer;
declare variable new_full integer;
declare variable title varchar(255);
declare variable cmt varchar(2000);
declare variable def smallint;
declare variable author varchar(255);
declare variable contact varchar(255);
declare variable data blob sub_type binary;
declare variable first_id integer;
begin
    src = db;
    missing = 0;
    for execute statement 'select ai.article_id, f.image_id, t.image_id
                             from image f join article_image ai on ai.image_id = f.image_id
                                  left join image t on t.parent_image_id = f.image_id
                            where f.parent_image_id is null
                            order by ai.article_id, f.image_id, t.image_id'
        on external data source :src
        into :src_article, :full_id, :thumb_id
    do
    begin
        dst_article = fn_imp_id(17, :src_article);
        if (dst_article is not null) then
        begin
            if (full_id <> last_full) then
            begin
                last_full = full_id;
                full_ok = 0;
                data = null;
                execute statement ('select title_id_txt, cmt_id_txt, def, author, contact, file_obj
                                      from image where image_id = ?') (:full_id)
                    on external data source :src
                    into :title, :cmt, :def, :author, :contact, :data;
                if (thumb_id is null or fn_imp_isjpeg(:data) = 0) then
                    missing = missing + 1;
                else
                begin
                    new_full = gen_id(gen_image_id, 1);
                    insert into image (image_id, parent_image_id, title_id_txt, cmt_id_txt, def, author, contact,
                                       file_obj)
                    values (:new_full, null, :title, :cmt, coalesce(:def, 0), :author, :contact, :data);
                    insert into article_image (article_id, image_id) values (:dst_article, :new_full);
                    full_ok = 1;
                end
            end
            if (full_ok = 1) then
            begin
                data = null;
                execute statement ('select title_id_txt, cmt_id_txt, def, author, contact, file_obj
                                      from image where image_id = ?') (:thumb_id)
                    on external data source :src
                    into :title, :cmt, :def, :author, :contact, :data;
                if (fn_imp_isjpeg(:data) = 0) then
                begin
                    /* A picture without a thumbnail shows nowhere: it goes as a whole. */
                    delete from image i where i.image_id = :new_full;
                    missing = missing + 1;
                    full_ok = 0;
                end
                else
                begin
                    thumb_id = gen_id(gen_image_id, 1);
                    insert into image (image_id, parent_image_id, title_id_txt, cmt_id_txt, def, author, contact,
                                       file_obj)
                    values (:thumb_id, :new_full, :title, :cmt, coalesce(:def, 0), :author, :contact, :data);
                    insert into article_image (article_id, image_id) values (:dst_article, :thumb_id);
                end
            end
        end
    end

    /* An article whose default picture was left out gets its oldest remaining one as default. */
    for select i.dst_id from import i where i.kind = 17 into :dst_article
    do
    begin
        first_id = null;
        if (not exists (select 1 from image x join article_image ai on ai.image_id = x.image_id
                         where ai.article_id = :dst_article and x.def = 1)) then
            select first 1 x.image_id
              from image x join article_image ai on ai.image_id = x.image_id
             where ai.article_id = :dst_article and x.parent_image_id is null
             order by x.image_id
              into :first_id;
        if (first_id is not null) then
            update image x set x.def = 1 where x.image_id = :first_id or x.parent_image_id = :first_id;
    end
end^

/*
 * Income and expenses. An entry is the same as one here of the same day, amount and text; as many
 * of them come over as the other file has more of them, so a second import adds nothing.
 */
create procedure sp_imp_expenses (db blob sub_type text)
as
declare variable src varchar(1000);
declare variable created date;
declare variable amount decimal(18,2);
declare variable title varchar(255);
declare variable cnt integer;
declare variable here integer;
begin
    src = db;
    for execute statement 'select created, amount, cmt_id_txt, count(*) from selling
                            group by created, amount, cmt_id_txt'
        on external data source :src
        into :created, :amount, :title, :cnt
    do
    begin
        select count(*) from selling s
         where s.created = :created and s.amount = :amount and s.cmt_id_txt is not distinct from :title
          into :here;
        while (here < cnt) do
        begin
            insert into selling (created, amount, cmt_id_txt) values (:created, :amount, :title);
            here = here + 1;
        end
    end
end^

set term ; ^
commit;
