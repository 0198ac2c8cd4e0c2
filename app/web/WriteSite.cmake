# Puts the site together once its files are in SITE (cmake -P, from app/web/CMakeLists.txt):
# index.html from the template with the page the program wrote while building (PAGE: page-head.html,
# page-body.html, page.css) and the Content-Security-Policy; quarvel.css, the widget set's style
# sheet (STYLE) followed by the form's own rules; and last the service worker, which keeps every
# file of the site under a version made from their contents.
#   cmake -DTEMPLATE=... -DPAGE=... -DSTYLE=... -DSITE=... -DWORKER=... -DCSP=... -DCOMMENTS=... -P WriteSite.cmake
file(READ ${PAGE}/page-head.html PAGE_HEAD)
file(READ ${PAGE}/page-body.html PAGE_BODY)
set(QUARVEL_CSP "${CSP}")
set(QUARVEL_COMMENTS "${COMMENTS}")
configure_file(${TEMPLATE} ${SITE}/index.html @ONLY)

file(READ ${STYLE} style)
file(READ ${PAGE}/page.css form_style)
file(WRITE ${SITE}/quarvel.css "${style}\n/* The form's elements, as the program made them. */\n${form_style}")

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
set(QUARVEL_SITE_FILES "\"./\"")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND QUARVEL_SITE_FILES ", \"${name}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 QUARVEL_SITE_VERSION)
configure_file(${WORKER} ${SITE}/service-worker.js @ONLY)
