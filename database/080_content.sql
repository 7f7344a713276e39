/*
 * Pictures of the articles. A picture is stored twice: the full-size picture (parent_image_id
 * null) and its thumbnail (parent_image_id = the full-size picture), each linked to its article
 * through article_image. Both carry the JPEG data in file_obj; path is the file name a thumbnail
 * is written out under, unique in the database and always ending in ".jpg", so that a page's
 * images folder can be cleared by extension.
 */

create exception excarticlemissing 'This article does not exist.';
create sequence gen_image_id;
commit;

create table image (
    image_id        integer not null,
    parent_image_id integer,
    path            varchar(255),
    title_id_txt    varchar(255),
    cmt_id_txt      varchar(2000),
    def             smallint default 0 not null,
    author          varchar(255),
    contact         varchar(255),
    file_obj        blob sub_type binary,
    constraint xpkimage primary key (image_id),
    constraint image_parent foreign key (parent_image_id) references image (image_id) on delete cascade
);
create index image_parent_id on image (parent_image_id);

create table article_image (
    article_id integer not null,
    image_id   integer not null,
    constraint xpkarticle_image primary key (article_id, image_id),
    constraint article_image_article foreign key (article_id) references article (article_id)
        on delete cascade,
    constraint article_image_image foreign key (image_id) references image (image_id) on delete cascade
);
create index article_image_image_id on article_image (image_id);
commit;

set term ^ ;

/* A picture's file name comes from its id: nothing a keeper types ever reaches the disk. */
create trigger image_bi for image
active before insert position 0
as
begin
    if (new.image_id is null) then
        new.image_id = gen_id(gen_image_id, 1);
    new.path = 'img' || new.image_id || '.jpg';
    new.def = coalesce(new.def, 0);
end^

create trigger image_bu for image
active before update position 0
as
begin
    new.path = 'img' || new.image_id || '.jpg';
end^

/* An article takes its pictures with it. */
create trigger article_bd for article
active before delete position 0
as
begin
    delete from image i
     where i.parent_image_id is null
       and exists (select 1 from article_image ai
                    where ai.image_id = i.image_id and ai.article_id = old.article_id);
end^

create or alter function fn_articlehasimages (article_id integer)
returns smallint
as
begin
    if (exists (select 1 from article_image ai where ai.article_id = :article_id)) then
        return 1;
    return 0;
end^

/* The stored text of an article; no row for an unknown article. */
create procedure sp_getarticle (article_id integer)
returns (content blob sub_type text)
as
begin
    for select a.content from article a where a.article_id = :article_id into :content do
        suspend;
end^

create procedure sp_updatearticle (article_id integer, content blob sub_type text)
as
begin
    update article a set a.content = :content where a.article_id = :article_id;
    if (row_count = 0) then
        exception excarticlemissing;
end^

create procedure sp_newarticleimage (
    article_id      integer,
    parent_image_id integer,
    path            varchar(255),
    title           varchar(255),
    cmt             varchar(2000),
    author          varchar(255),
    contact         varchar(255),
    def             smallint,
    file_obj        blob sub_type binary)
returns (image_id integer)
as
begin
    image_id = gen_id(gen_image_id, 1);
    insert into image (image_id, parent_image_id, title_id_txt, cmt_id_txt, def, author, contact, file_obj)
    values (:image_id, :parent_image_id, nullif(trim(:title), ''), nullif(trim(:cmt), ''), coalesce(:def, 0),
            nullif(trim(:author), ''), nullif(trim(:contact), ''), :file_obj);
    insert into article_image (article_id, image_id) values (:article_id, :image_id);
end^

/*
 * Removes a picture with its thumbnail, whichever of the two is named. When it was the article's
 * default picture, the oldest remaining one takes its place.
 */
create procedure sp_deletearticleimage (image_id integer)
as
declare variable full_id integer;
declare variable was_default smallint;
declare variable next_id integer;
declare variable article_id integer;
begin
    select coalesce(i.parent_image_id, i.image_id) from image i where i.image_id = :image_id into :full_id;
    if (full_id is null) then
        exit;
    select i.def from image i where i.image_id = :full_id into :was_default;
    select first 1 ai.article_id from article_image ai where ai.image_id = :full_id into :article_id;
    delete from image i where i.image_id = :full_id;
    if (was_default = 1 and article_id is not null) then
    begin
        select first 1 i.image_id
          from image i join article_image ai on ai.image_id = i.image_id
         where ai.article_id = :article_id and i.parent_image_id is null
         order by i.image_id
          into :next_id;
        if (next_id is not null) then
            update image i set i.def = 1 where i.image_id = :next_id or i.parent_image_id = :next_id;
    end
end^

/* Copies every picture of one article to another, thumbnails under their copied parents. */
create procedure sp_copyarticleimages (from_article_id integer, to_article_id integer)
as
declare variable old_id integer;
declare variable new_id integer;
declare variable thumb_id integer;
declare variable new_thumb_id integer;
begin
    for select i.image_id
          from image i join article_image ai on ai.image_id = i.image_id
         where ai.article_id = :from_article_id and i.parent_image_id is null
         order by i.image_id
          into :old_id do
    begin
        new_id = gen_id(gen_image_id, 1);
        insert into image (image_id, parent_image_id, title_id_txt, cmt_id_txt, def, author, contact, file_obj)
        select :new_id, null, i.title_id_txt, i.cmt_id_txt, i.def, i.author, i.contact, i.file_obj
          from image i where i.image_id = :old_id;
        insert into article_image (article_id, image_id) values (:to_article_id, :new_id);
        for select i.image_id from image i where i.parent_image_id = :old_id order by i.image_id
              into :thumb_id do
        begin
            new_thumb_id = gen_id(gen_image_id, 1);
            insert into image (image_id, parent_image_id, title_id_txt, cmt_id_txt, def, author, contact,
                               file_obj)
            select :new_thumb_id, :new_id, i.title_id_txt, i.cmt_id_txt, i.def, i.author, i.contact, i.file_obj
              from image i where i.image_id = :thumb_id;
            insert into article_image (article_id, image_id) values (:to_article_id, :new_thumb_id);
        end
    end
end^

/*
 * A new stock entry (not a later version, which shares its article) gets copies of its species'
 * pictures when the keeper asked for it.
 */
create trigger stock_ai_images for stock
active after insert position 10
as
declare variable species_article integer;
begin
    if (new.prev_stock_id is null
        and coalesce(rdb$get_context('USER_SESSION', 'CopyImagesFromSpecies'), '0') = '1') then
    begin
        select s.article_id from species s
         where s.kingdom_id = new.kingdom_id and s.family_id = new.family_id
           and s.genus_id = new.genus_id and s.species_id = new.species_id
          into :species_article;
        if (species_article is not null and species_article <> new.article_id) then
            execute procedure sp_copyarticleimages (:species_article, new.article_id);
    end
end^

set term ; ^
commit;
