/*
 * Core objects every other script relies on: the version of the database structure and the
 * demonstration inventory. Scripts run in the order of their file names; each COMMIT makes the
 * objects above it usable by the statements below.
 */

/* One row: the structure version (major, minor) and the edition's title. */
create table finndbinfo (
    max_version integer not null,
    min_version integer not null,
    title       varchar(100) not null
);

/* The demonstration inventory (XML) and the day it was loaded; a null date means not yet. */
/* Tanks, lexicon entries, events and stock each get an article (HTML text and pictures) row. */
create table article (
    article_id integer not null,
    content    blob sub_type text,
    constraint xpkarticle primary key (article_id)
);
create sequence gen_article_id;

create table demo (
    source  blob sub_type text,
    created date
);
commit;

insert into finndbinfo (max_version, min_version, title) values (2, 0, 'Finnory Standard');
insert into demo (source, created) values (null, null);
commit;
